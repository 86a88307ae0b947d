// The help index and its pages through the engine: the index's numbered buttons, its start at a page and
// the page it opens on top, and a page's picture in one piece or stacked pieces.

#include "../DialogTestBase.h"

#include "Dialog/Option/OptionBeginnerTutorialPageDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "support/DialogAnswer.h"
#include "support/ImageFixtures.h"

#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Opens the help index, its pages and the beginner page on a made-up UI project and on picture
// sheets written for the page numbers under test. The index holds numbered buttons and opens a
// page on top of itself, while a page builds its picture from sprite frames found by name. A sheet
// has to be written before its page is opened. The expected positions come from the scroll area's
// 600 by 800 size, set in the fixture, and the result codes tell how a dialog was left.
class OptionTutorialDialogsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        PartPlacer place;
        // Index buttons 1 to 3 and 5: the list ends before the gap.
        std::vector<UiPart> index;
        // Buttons 1, 2, 3 and 5 stand at heights 890, 780, 670 and 450. Number 4 is missing on
        // purpose, so that button 5 must not be counted.
        for (int n : {1, 2, 3, 5})
            index.emplace_back("button_all_tuto_00" + std::to_string(n), "button", 0, 1000.0f - 110.0f * n);
        UiAnime indexAnime("set_tuto_index", 10);
        // The sizes the tests calculate with: pictures wider than 600 are cut to the area, and 800
        // is the visible height. The list anchor at (-300, 400) is the area's upper left corner.
        const std::vector<UiPart> area = {UiPart("scroll_area", "null", 0, 0, 600, 800),
                                          UiPart("anc_list_item", "null", -300, 400),
                                          UiPart("button_common_close_1", "button", 0, 500)};
        // The index, the page and the beginner page share one area pack through three instance
        // parts, so button_common_close_1 exists in each of them and has to be tapped through the
        // right one.
        pomutest::writeLenientUiProject(
            dir.file("ui/ui_menu_option.ssbp"),
            {UiPack("anm_dlg_tutorial",
                    place.parts({"b:button_common_close2_1", "b:button_pomu_challenge_challeng_1",
                                 "i:dlg_option_tutorial_dlg_tutori_1=area/main",
                                 "i:dlg_option_tutorial_dlg_tutori_2=area/main",
                                 "i:dlg_option_tutorial_dlg_tutori_3=area/main"}),
                    {UiAnime("tutorial_index"), UiAnime("tutorial_page"), UiAnime("tutorial_pomuchallenge")}),
             UiPack("area", area, {UiAnime("main")}), UiPack("set_tuto_index", index, {indexAnime})},
            {"set_tuto_index"});
    }
    void TearDown() override
    {
        // The frame cache is shared by the whole process; frames left in it could make a later
        // test find a picture it never loaded.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        DialogTestBase::TearDown();
    }
};

TEST_F(OptionTutorialDialogsTest, TheIndexOpenedAtPageNineStartsMovedDownAndOpensThePageOnTop)
{
    ASSERT_TRUE(pomutest::writeSpriteSheet("ui/texture/ui_tuto_009", {{"ui_tuto_009.png", 500, 2000}}));
    OptionTutorialIndexDialog* index = OptionTutorialIndexDialog::createWithPage(9);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->getPageButtons().size(), 3u) << "the list ends at the first missing number";
    engine::ui::ScrollView* view = index->getScrollView();
    ASSERT_NE(view, nullptr);
    const float canvas = index->getIndexPlayer()->getCanvasSize().height;
    // A position of -(canvas - 800) shows the top of the list, and page 9 starts 3 * 102.4 = 307.2
    // further along. A canvas 1200 high would give 307.2 - 400 = -92.8.
    EXPECT_FLOAT_EQ(index->getIndexPlayer()->getPositionY(), 3 * 102.4f - (canvas - 800));
    // createWithPage() just remembers the page; it is opened once the index itself has opened.
    EXPECT_EQ(pomutest::openDialogIn<OptionTutorialPageDialog>(index), nullptr) << "not before the index opened";

    // The page opens on top as soon as the index has opened.
    std::vector<int> codes;
    BaseDialog::openDialog(index, [&codes](EResultCode code) { codes.push_back(code); }, 0);
    OptionTutorialPageDialog* page = nullptr;
    // The page is looked for under the index, not in the dialog layer, because the index is its
    // parent.
    ASSERT_TRUE(stepUntil([&] { return (page = pomutest::openDialogIn<OptionTutorialPageDialog>(index)) != nullptr; }));
    EXPECT_EQ(page->getPage(), 9);
    settle(page);
    tap(page->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(page));
    settle(index);
    // Coming back to the index must not open the start page again.
    EXPECT_EQ(pomutest::openDialogIn<OptionTutorialPageDialog>(index), nullptr) << "opened once";

    // An index button opens its page.
    tap(index->getIndexPlayer(), "button_all_tuto_002");
    // page still holds the closed dialog's address until the lambda overwrites it, so it is not to
    // be used before this wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (page = pomutest::openDialogIn<OptionTutorialPageDialog>(index)) != nullptr; }));
    EXPECT_EQ(page->getPage(), 2);
    pomutest::answerDialog(page, E_RESULT_CANCEL);
    tap(index->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(index));
    // Closing the index answers 0, while a page's close button answers 1, as the next test shows.
    // The codes of the two pages do not reach this callback.
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(OptionTutorialDialogsTest, APageStacksItsPiecesWithTheFirstOnTopAndShowsItsTopFirst)
{
    struct Case
    {
        const char* name;
        int page;
        std::vector<std::tuple<std::string, int, int>> frames;
        float width;
        float height;
        float viewWidth;
    };
    // The view is as wide as the picture up to the area's 600: 400 stays 400, 700 becomes 600.
    // Pieces are counted from 1 and stop at the first gap, so 1 and 2 add up to 1000 + 700 = 1700,
    // while 1 and 3 give 1000.
    const Case cases[] = {
        {"one picture, narrower than the area", 21, {{"ui_tuto_021.png", 400, 1500}}, 400, 1500, 400},
        {"the short name", 22, {{"ui_tuto_22.png", 700, 900}}, 700, 900, 600},
        {"pieces 1 and 2", 23, {{"ui_tuto_023-1.png", 600, 1000}, {"ui_tuto_023-2.png", 600, 700}}, 600, 1700, 600},
        {"pieces 1 and 3: piece 1 only", 24, {{"ui_tuto_024-1.png", 600, 1000}, {"ui_tuto_024-3.png", 600, 700}},
         600, 1000, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char stem[64];
        // The sheet's file name has three digits even when the frame inside uses the short name:
        // page 22 is read from ui_tuto_022 and holds ui_tuto_22.png.
        std::snprintf(stem, sizeof stem, "ui/texture/ui_tuto_%03d", c.page);
        ASSERT_TRUE(pomutest::writeSpriteSheet(stem, c.frames));
        std::vector<int> codes;
        auto* page = open(OptionTutorialPageDialog::createWithPage(c.page), &codes);
        engine::Node* container = page->getPageContainer();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->getContentSize().width, c.width);
        EXPECT_EQ(container->getContentSize().height, c.height);
        EXPECT_EQ(page->getScrollView()->getViewSize().width, c.viewWidth);
        // The container hangs below the view's lower edge by what does not fit: -700 for 1500,
        // -900 for 1700, -100 for 900.
        EXPECT_EQ(container->getPositionY(), -(c.height - 800)) << "the top shows first";
        if (c.frames.size() > 1) {
            engine::Node* first = nullptr;
            // Y grows upwards, so the child with the largest y is the top one. The two pieces
            // differ in height, 1000 against 700, which is how piece 1 is recognised.
            for (engine::Node* piece : container->getChildren())
                if (!first || piece->getPositionY() > first->getPositionY())
                    first = piece;
            EXPECT_EQ(first->getContentSize().height, 1000) << "piece 1 on top";
        }
        // Makes sure the frame was in the cache while the page was open, so that its absence after
        // closing means it was removed.
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::get<0>(c.frames[0])), nullptr);
        tap(page->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(page));
        EXPECT_EQ(codes, std::vector<int>{1});
        // One more frame passes after closing before the cache is checked again.
        et::stepFrames(1);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::get<0>(c.frames[0])), nullptr)
            << "the sheet goes with the page";
    }
}

TEST_F(OptionTutorialDialogsTest, TheBeginnerPageAnswersZeroForTheChallengeAndOneForItsClose)
{
    ASSERT_TRUE(pomutest::writeSpriteSheet("ui/texture/ui_tuto_031", {{"ui_tuto_031.png", 600, 900}}));
    // The code lets the caller tell the two ways out apart: 0 to go on to the challenge, 1 for a
    // plain close.
    for (const auto& [part, code] : std::vector<std::pair<std::string, int>>{{"button_pomu_challenge_challeng_1", 0},
                                                                             {"button_common_close_1", 1}}) {
        SCOPED_TRACE(part);
        std::vector<int> codes;
        auto* page = open(OptionBeginnerTutorialPageDialog::createWithPage(31), &codes);
        ASSERT_NE(page->getPageContainer(), nullptr) << "the same page building";
        // The challenge button is part of the frame pack, but this close button sits inside the
        // nested area panel, so the tap needs a different player for each.
        AnimationPlayer* holder =
            code == 0 ? page->getMainPlayer() : nested(page->getMainPlayer(), "dlg_option_tutorial_dlg_tutori_3");
        tap(holder, part);
        ASSERT_TRUE(waitClosed(page));
        EXPECT_EQ(codes, std::vector<int>{code});
    }
}

} // namespace
} // namespace dialogtest
