// The gacha list: which banners it lists and in which order, the banner pictures it reads and the
// broken ones it deletes (only inside the download directory), and what a tap on a banner does.

#include "support/GachaScreenTest.h"

#include "Core/Platform/CommonPlatform.h"
#include "Data/GachaBannerData.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Gacha/GachaBannerFile.h"
#include "Dialog/Gacha/GachaListDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UiListBaseDialog.h"
#include "support/ImageFixtures.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::GachaScreenTest;

// Opens the gacha list over line-ups and banners from the local server and checks the listed
// banners, the picture files it reads or deletes, and taps. Each test sets the master data,
// fetches line-ups and banners, and prepares files or records before openList, because the list is
// built from that state. Taps report through two vectors: the ids handed over and the result codes
// of closing. The last test calls the banner file helpers directly, without a dialog.
const char* const GACHAS = R"("MastGacha":[{"gachaId":12,"gachaType":3},{"gachaId":15,"gachaType":3},
    {"gachaId":20,"gachaType":2},{"gachaId":60,"gachaType":6},{"gachaId":70,"gachaType":7},
    {"gachaId":40,"gachaType":4},{"gachaId":50,"gachaType":5},{"gachaId":51,"gachaType":5}])";

class GachaListDialogTest : public GachaScreenTest
{
  protected:
    // Both vectors are captured by pointer, so they must outlive the dialog. The first collects
    // the gacha ids picked, the second the code the list closes with.
    GachaListDialog* openList(std::vector<int>* picked, std::vector<int>* codes)
    {
        GachaListDialog* dialog =
            GachaListDialog::createWithCallback([picked](int id) { picked->push_back(id); });
        EXPECT_NE(dialog, nullptr);
        sceneLayer->addChild(dialog, 1);
        dialog->open([codes](EResultCode code) { codes->push_back(code); });
        settleDialog(dialog);
        return dialog;
    }

    // Gives kind and gacha id of each banner in list order, so one comparison covers both the
    // choice and the sorting.
    static std::vector<std::pair<int, int>> listed(const GachaListDialog* dialog)
    {
        std::vector<std::pair<int, int>> out;
        for (const GachaBannerData* banner : dialog->getBannerList())
            out.emplace_back(banner->getGachaType(), banner->getGachaId());
        return out;
    }

    // Taps a fixed point inside the row, given in the cell's coordinates and turned into world
    // space.
    static void tapRow(GachaListDialog* dialog, ssize_t row)
    {
        engine::ui::TableViewCell* cell = dialog->getList()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(300, 75));
        et::touchBegin(at);
        et::touchEnd(at);
    }

    // The name is added directly to the path, which therefore has to end in a separator.
    static std::string tmp(const std::string& name) { return CommonPlatform::getTmpDirectoryPath() + name; }

    // Makes the parent directories first, since an ofstream does not create them and would fail
    // without a word.
    static void writeFile(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(GachaListDialogTest, BannersListByKindPriorityThenByGreatestId)
{
    setMaster(GACHAS);
    fetchLineup({lineup(12, 3), lineup(15, 3), lineup(20, 2), lineup(60, 6), lineup(70, 7)},
                {banner(1, 20, 2, "https://cdn.test/a.png"), banner(2, 60, 6, "https://cdn.test/b.png"),
                 banner(3, 12, 3, "https://cdn.test/c.png"), banner(4, 15, 3, "https://cdn.test/d.png"),
                 banner(5, 70, 7, "https://cdn.test/e.png")});
    std::vector<int> picked;
    std::vector<int> codes;
    GachaListDialog* dialog = openList(&picked, &codes);
    // The banners arrive as 20, 60, 12, 15, 70. The kinds come out in the order 6, 3, 2, 7, which
    // is not numeric, and within kind 3 the greater id 15 goes before 12.
    EXPECT_EQ(listed(dialog),
              (std::vector<std::pair<int, int>>{{6, 60}, {3, 15}, {3, 12}, {2, 20}, {7, 70}}));
}

TEST_F(GachaListDialogTest, ABeginnerBannerWithoutItsGachaAndASpotlightWithNothingLeftAreNotListed)
{
    setMaster(GACHAS);
    // The two spotlight entries differ, apart from the id, only in their last number: 1 takes
    // gacha 50 off the list, 0 leaves 51 on it.
    GachaInfo::getInstance()->addSpotlightGachaData(50, 1, 1, 1);
    GachaInfo::getInstance()->addSpotlightGachaData(51, 1, 1, 0);
    // Gacha 40 has a banner but no line-up, which is why the beginner banner drops out.
    fetchLineup({lineup(50, 5), lineup(51, 5)},
                {banner(1, 40, 4, "https://cdn.test/a.png"), banner(2, 50, 5, "https://cdn.test/b.png"),
                 banner(3, 51, 5, "https://cdn.test/c.png")});
    std::vector<int> picked;
    std::vector<int> codes;
    GachaListDialog* dialog = openList(&picked, &codes);
    EXPECT_EQ(listed(dialog), (std::vector<std::pair<int, int>>{{5, 51}}));
}

TEST_F(GachaListDialogTest, TappingAnOpenGachasBannerHandsItsIdOverAndAnEndedOneDoesNothing)
{
    setMaster(GACHAS);
    fetchLineup({lineup(60, 6), lineup(12, 3, "[]", OPEN_BEGIN, NOW + 1000)},
                {banner(1, 60, 6, "https://cdn.test/a.png"), banner(2, 12, 3, "https://cdn.test/b.png")});
    std::vector<int> picked;
    std::vector<int> codes;
    GachaListDialog* dialog = openList(&picked, &codes);
    // Picking a gacha closes the list, so this reference keeps the dialog alive until the test
    // ends.
    engine::RefPtr<GachaListDialog> held(dialog);
    // The event gacha ends while the list is open; its banner stays listed but leads nowhere.
    GameManager::setDeviceClock([] { return NOW + 2000; });
    // Kind 6 sorts before kind 3, so row 1 is gacha 12. Its end is NOW + 1000 and the clock now
    // reads NOW + 2000.
    tapRow(dialog, 1);
    et::stepFrames(5);
    EXPECT_TRUE(picked.empty());
    // No code means that the list has not closed either, so the next tap can use the same dialog.
    EXPECT_TRUE(codes.empty());
    tapRow(dialog, 0);
    EXPECT_TRUE(et::runUntil([&codes] { return !codes.empty(); }, 60, "the list closed"));
    EXPECT_EQ(picked, std::vector<int>{60});
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(GachaListDialogTest, APictureThatCannotBeReadIsDeletedOnlyInsideTheDownloadDirectory)
{
    setMaster(GACHAS);
    fetchLineup({lineup(12, 3), lineup(15, 3), lineup(20, 2)},
                {banner(1, 12, 3, "https://cdn.test/bn_good.png"),
                 banner(2, 15, 3, "https://cdn.test/bn_bad.png"),
                 banner(3, 20, 2, "https://cdn.test/bn_outside.png")});
    // The directory must exist before the picture is written; only writeFile makes its own.
    std::filesystem::create_directories(CommonPlatform::getTmpDirectoryPath());
    ASSERT_TRUE(pomutest::writeSolidPng(tmp("bn_good.png"), 4, 2, engine::Color4B(1, 2, 3, 255)));
    writeFile(tmp("bn_bad.png"), "<html>not a picture</html>");
    // A record pointing elsewhere (not the file its URL names) is never read nor deleted.
    const std::string outside = dir.file("kept/bn_outside.png");
    writeFile(outside, "<html>someone else's file</html>");
    // The record exists only after the fetch, and its path has to change before the list opens and
    // reads the pictures.
    NoticeInfo::getInstance()->getGachaBannerDataFromGachaId(20)->setBannerPath(outside);
    // The file that the URL names is broken too, so its survival shows that the list does not fall
    // back to it when the record's path is foreign.
    writeFile(tmp("bn_outside.png"), "<html>also broken</html>");

    std::vector<int> picked;
    std::vector<int> codes;
    GachaListDialog* dialog = openList(&picked, &codes);
    // A broken or skipped picture does not take its banner off the list.
    ASSERT_EQ(dialog->getBannerList().size(), 3u);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(tmp("bn_good.png")));
    EXPECT_FALSE(files->isFileExist(tmp("bn_bad.png")));
    EXPECT_TRUE(files->isFileExist(outside));
    EXPECT_TRUE(files->isFileExist(tmp("bn_outside.png"))) << "a banner with a foreign path is skipped";

    // The good picture hangs in its row's banner part; the broken one's row shows none.
    for (ssize_t row = 0; row < 2; ++row) {
        AnimationPlayer* player = UiListBaseDialog::getDataSourcePlayer(dialog->getList()->cellAtIndex(row));
        ASSERT_NE(player, nullptr);
        AnimationPartSprite* part = player->spriteOfPart("ui_news_s");
        ASSERT_NE(part, nullptr);
        bool hasPicture = false;
        for (engine::Node* child : part->getChildren())
            hasPicture = hasPicture || dynamic_cast<engine::Sprite*>(child) != nullptr;
        // Only gacha 12 has a readable file, so its row alone must have a sprite under the banner
        // part.
        EXPECT_EQ(hasPicture, dialog->getBannerList()[static_cast<size_t>(row)]->getGachaId() == 12) << row;
    }
}

TEST_F(GachaListDialogTest, OnlyAPlainFileOfTheDownloadDirectoryIsABannerFile)
{
    const std::string directory = CommonPlatform::getTmpDirectoryPath();
    // Only the last segment of the URL names the file; the "x" directory is dropped.
    EXPECT_EQ(GachaBannerFile::localPathOfUrl("https://cdn.test/x/bn_1.png"), directory + "bn_1.png");
    // A last segment of ".." or "." would name a directory, so the result is empty, as it is for
    // another extension and for an empty URL.
    EXPECT_EQ(GachaBannerFile::localPathOfUrl("https://cdn.test/bn_1.png/.."), "");
    EXPECT_EQ(GachaBannerFile::localPathOfUrl("https://cdn.test/bn_1.png/."), "");
    EXPECT_EQ(GachaBannerFile::localPathOfUrl("https://cdn.test/bn_1.jpg"), "");
    EXPECT_EQ(GachaBannerFile::localPathOfUrl(""), "");
    // Neither the directory itself nor a file in one of its subdirectories counts; the file has to
    // lie directly in it.
    EXPECT_FALSE(GachaBannerFile::isInDownloadDirectory(directory));
    EXPECT_FALSE(GachaBannerFile::isInDownloadDirectory(directory + "sub/bn.png"));
    EXPECT_FALSE(GachaBannerFile::isInDownloadDirectory(dir.file("bn.png")));
    // The file really exists, so the false from removeFile is a refusal and not a missing file;
    // the last check confirms that it is still there.
    writeFile(dir.file("bn.png"), "x");
    EXPECT_FALSE(GachaBannerFile::removeFile(dir.file("bn.png")));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(dir.file("bn.png")));
}

} // namespace
