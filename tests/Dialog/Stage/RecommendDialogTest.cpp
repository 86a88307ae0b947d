/*
 * Checks how the recommend dialog turns banner data into picture downloads and list rows. The
 * first test calls the static mapping directly with banners built by hand, and the second opens
 * the dialog with a banner whose time has passed. Both the notice info and the dialog's static
 * banner list outlive a single dialog, so TearDown empties them.
 */
#include "StageDialogFixture.h"

#include "Core/Platform/CommonPlatform.h"
#include "Data/BannerData.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Stage/RecommendDialog.h"
#include "UI/ListLayer.h"

namespace stagetest {
namespace {

class RecommendDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        writeLenientFile("ui_recommend", {{"anm_dlg_recommend", {"dlg_recommend"}, {"dlg_recommend"}},
                                          {"set_recommend", {"set_banner"}, {}}});
    }
    void TearDown() override
    {
        manager->getNoticeInfo()->clearRecommendBannerData();
        // This list is reached through the class and not through an instance, so closing a dialog
        // does not by itself empty it for the next test.
        RecommendDialog::getBannerList().clear();
        StageDialogTest::TearDown();
    }
};

TEST_F(RecommendDialogTest, PicturesAreFetchedToPathsMadeHereAndBannersWithoutOneAreSkipped)
{
    BannerData plain;
    plain.set(1, 1, "https://cdn.test/banner/a.png", "", "", "https://shop.test/a", NOW - 1, NOW + 1, 0, 0, 0,
              "/etc/passwd", "");
    BannerData climbing;
    // The ".." steps must not reach the local path: of "x/../../b.png" just the last piece is
    // kept, giving the temporary directory plus "b.png".
    climbing.set(2, 1, "https://cdn.test/x/../../b.png", "", "", "", NOW - 1, NOW + 1, 0, 0, 0, "", "");
    BannerData none;
    none.set(3, 1, "", "", "", "https://shop.test/c", NOW - 1, NOW + 1, 0, 0, 0, "", "");
    const std::map<std::string, std::string> downloads = RecommendDialog::makeDownloadMap({&plain, &climbing, &none});
    const std::string dir = CommonPlatform::getTmpDirectoryPath();
    EXPECT_EQ(downloads, (std::map<std::string, std::string>{{"https://cdn.test/banner/a.png", dir + "a.png"},
                                                            {"https://cdn.test/x/../../b.png", dir + "b.png"}}))
        << "the reply's own path is never used and an empty picture URL is not fetched";
}

TEST_F(RecommendDialogTest, WithNoValidBannerTheListHasNoRows)
{
    // The window ended 5000 before NOW, so the banner is present in the notice info but no longer
    // valid.
    manager->getNoticeInfo()->addRecommendBannerData(1, 1, "https://cdn.test/old.png", "", NOW - 10000, NOW - 5000);
    RecommendDialog* dialog = RecommendDialog::create();
    ASSERT_TRUE(open(dialog));
    // The list may not exist yet when open returns, so the test steps until it does before handing
    // it to the data source.
    ASSERT_TRUE(stepUntil([&] { return dialog->getList() != nullptr; }));
    EXPECT_TRUE(RecommendDialog::getBannerList().empty());
    BannerListDataSource rows;
    EXPECT_EQ(rows.numberOfCellsInTableView(dialog->getList()), 0);
    tap(dialog->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

} // namespace
} // namespace stagetest
