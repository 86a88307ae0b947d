/*
 * Checks how the three reward notices choose their animation, layout and number part from the
 * commodity id, and that the amount appears there. The first two tests only create the dialogs and
 * inspect them while a reference keeps them alive. The last one opens a dialog and closes it
 * through its OK button.
 */
#include "StageDialogFixture.h"

#include "Dialog/Stage/GardenRewardDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Dialog/Stage/OfferwallRewardDialog.h"

namespace stagetest {
namespace {

using MapVideoRewardDialogTest = StageDialogTest;

TEST_F(MapVideoRewardDialogTest, CoinsHaveTheirOwnLookAndSixDigits)
{
    struct Case
    {
        int commodity;
        const char* animation;
        const char* layout;
        const char* number;
    };
    // Commodity 511 gets the coin animation with a six digit number. 502 gets the item animation,
    // whose layout part carries ruby in its name, with three digits.
    const Case cases[] = {
        {511, "anm_dlg_giftget_video/dlg_giftget_video_coin", "dlg_giftget_video_coin", "num_set_right_num_6digit_1"},
        {502, "anm_dlg_giftget_video/dlg_giftget_video_item", "dlg_giftget_video_ruby", "num_set_right_num_3digit_1"}};
    for (const Case& c : cases) {
        MapVideoRewardDialog* dialog = MapVideoRewardDialog::createWithCommodityId(c.commodity, 120);
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<BaseWnd> keep(dialog);
        EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), c.animation) << c.commodity;
        EXPECT_EQ(shownNumber(dialog->getMainPlayer()->playerOfPart(c.layout), c.number), 120) << c.commodity;
    }
}

TEST_F(MapVideoRewardDialogTest, GardenAndOfferwallRewardsShowTheirAmounts)
{
    // The garden notice shows the same 511 in the item animation, unlike the video notice, yet
    // still uses the six digit part. The last argument is kept as the param id and does not affect
    // the amount.
    GardenRewardDialog* garden = GardenRewardDialog::createWithCommodityId(511, 7, 33);
    ASSERT_NE(garden, nullptr);
    engine::RefPtr<BaseWnd> keepGarden(garden);
    EXPECT_EQ(garden->getParamId(), 33);
    EXPECT_EQ(garden->getMainPlayer()->getPlayAnimeName(), "anm_dlg_giftget_video/dlg_giftget_video_item");
    EXPECT_EQ(shownNumber(garden->getMainPlayer()->playerOfPart("dlg_giftget_video_ruby"), "num_set_right_num_6digit_1"),
              7);

    // The offerwall notice has one layout for both commodities, and only the number part changes:
    // six digits for 511, four for 503.
    for (const auto& [commodity, part] :
         {std::pair<int, const char*>{511, "num_set_right_num_6digit_1"}, {503, "num_set_right_num_4digit_1"}}) {
        OfferwallRewardDialog* offer = OfferwallRewardDialog::createWithCommodityId(commodity, 40);
        ASSERT_NE(offer, nullptr);
        engine::RefPtr<BaseWnd> keep(offer);
        EXPECT_EQ(shownNumber(offer->getMainPlayer()->playerOfPart("dlg_giftget_offer_dlg_giftget__1"), part), 40)
            << commodity;
    }
}

TEST_F(MapVideoRewardDialogTest, ItsOkButtonClosesWithZero)
{
    // Written before the dialog is created, so that the opened dialog plays this project's coin
    // layout.
    writeDialogProject("ui_menu_giftlist", "anm_dlg_giftget_video", {"dlg_giftget_video_coin"}, {"dlg_giftget_video_coin"});
    MapVideoRewardDialog* dialog = MapVideoRewardDialog::createWithCommodityId(511, 5);
    opener->openDialog(dialog, [this](EResultCode code) { codes.push_back(code); }, 0, nullptr);
    // The opening has to finish before the button accepts a tap, so the test waits for the dialog
    // to say so.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    tap(dialog->getMainPlayer()->playerOfPart("dlg_giftget_video_coin"), "button_common_ok_1");
    ASSERT_TRUE(stepUntil([this] { return !codes.empty(); }));
    EXPECT_EQ(codes.back(), E_RESULT_OK);
}

} // namespace
} // namespace stagetest
