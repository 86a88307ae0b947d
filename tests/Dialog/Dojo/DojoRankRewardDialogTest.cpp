// The dojo rank-reward table and the help page over the dojo map: the rows reached by my rank from the dojo
// info reply, the completion row at the top rank, where the table scrolls to (never past its end), and the
// help picture shown from its top with its sheet gone with the page.

#include "Dialog/Dojo/DojoRankRewardDataSource.h"
#include "Dialog/Dojo/DojoRankRewardDialog.h"
#include "Dialog/Dojo/DojoTutorialPageDialog.h"

#include "UI/ListLayer.h"
#include "Wnd/Dojo/DojoFixture.h"
#include "support/ImageFixtures.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using namespace dojotest;

// Opens the dojo map at set-up; the tests then open the reward table or the help page over it, and
// the table test sends a new info reply for each rank.
class DojoRankRewardDialogTest : public DojoTest
{
  protected:
    void SetUp() override
    {
        // A fatal failure inside a helper returns from that helper only, so the wrapper is needed
        // to stop set-up when the start fails.
        DojoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startDojo());
        ASSERT_NE(openDojo(), nullptr);
    }

    /// Which reward rows show as reached, read at the list's start and at its end.
    static std::vector<bool> reached(DojoRankRewardDialog* dialog)
    {
        auto* list = dynamic_cast<ListLayer*>(dialog->getList());
        const ssize_t rows = list->getDataSource()->numberOfCellsInTableView(list);
        // Keyed by row index, so a row seen at both offsets counts once and the marks come out in
        // row order.
        std::map<ssize_t, bool> marks;
        // The table has cells only for the rows near its view, and cellAtIndex gives null for the
        // others. Reading at both ends gathers the rows that one position would miss.
        for (const engine::Vec2& offset : {list->minContainerOffset(), list->maxContainerOffset()}) {
            list->setContentOffset(offset, false);
            // The jump is not animated, but a frame must run before the cells of the new position
            // are read.
            et::stepFrames(1);
            for (ssize_t idx = 0; idx < rows; ++idx) {
                AnimationPlayer* row = UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx));
                // The completion row has no reached mark and is left out, so the top rank gives as
                // many marks as the other ranks.
                if (!row || row->getPlayAnimeName() == "set_dojo_reward_complete/set_dojo_reward_complete")
                    continue;
                const bool done = visible(row, "ui_badge_clear");
                // Three parts must agree: a reached row shows the clear badge and the dark cover
                // and hides the empty mark, and an unreached row does the reverse.
                EXPECT_EQ(visible(row, "ui_dialog_subbase_black"), done) << idx;
                EXPECT_EQ(visible(row, "ui_mission_img_none"), !done) << idx;
                marks[idx] = done;
            }
        }
        std::vector<bool> out;
        for (const auto& [idx, done] : marks)
            out.push_back(done);
        return out;
    }
};

TEST_F(DojoRankRewardDialogTest, TheTableMarksTheRanksReachedAndScrollsToMyPlace)
{
    const int n = REWARD_ROWS;
    struct Case
    {
        const char* what;
        int dojoLevel;
        int rows;
        float offset;
        std::vector<bool> reached;
    };
    // With n rows, rank r scrolls to -(n + 1 - r) * 83: rank 1 gives -n * 83 and rank 3 gives -(n
    // - 2) * 83. The entrant's -1 counts as 0, and rank 8 stops at 0. At 99 the extra row of 120
    // comes first, giving -120 - n * 83.
    const Case cases[] = {
        {"an entrant", -1, n, -(n + 1) * 83.0f, {false, false, false, false, false}},
        {"the first rank", 1, n, -n * 83.0f, {true, false, false, false, false}},
        {"rank 3", 3, n, -(n - 2) * 83.0f, {true, true, true, false, false}},
        {"a rank beyond the rows", 8, n, 0.0f, {true, true, true, true, true}},
        {"the top rank", 99, n + 1, -120.0f - n * 83.0f, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply goes out before the dialog is created, so the table opens with this case's
        // rank.
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":)" + std::to_string(c.dojoLevel) + "}"));
        DojoRankRewardDialog* dialog = show(DojoRankRewardDialog::create());
        ASSERT_NE(dialog, nullptr);
        engine::ui::TableView* list = dialog->getList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDataSource()->numberOfCellsInTableView(list), c.rows);
        // Must be read before reached(), which moves the list to both its ends.
        EXPECT_EQ(list->getContentOffset().y, c.offset);
        EXPECT_EQ(list->getDataSource()->tableCellSizeForIndex(list, 0).height, c.dojoLevel == 99 ? 120.0f : 90.0f);
        EXPECT_EQ(reached(dialog), c.reached);
        // At the top rank the completion row takes index 0 and pushes the first rank to index 1.
        AnimationPlayer* first = UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(c.dojoLevel == 99 ? 1 : 0));
        EXPECT_EQ(label(first, "systemfont_dojo-rank"), "初段");
        EXPECT_EQ(number(first, "num_set_right_num_5digit_1"), 100);
        EXPECT_EQ(label(nested(dialog->getMainPlayer(), "dlg_dojo_rank-reward"), "systemfont_season"), "season 7");
        answer(dialog, E_RESULT_CANCEL);
    }
}

TEST_F(DojoRankRewardDialogTest, TheHelpPictureShowsFromItsTopAndItsSheetGoesWithThePage)
{
    // The help file: the page's scroll area of 600 x 800; the sheet: one picture of 400 x 300.
    pomutest::writeHelpPageProject(dir.file("ui/ui_menu_option.ssbp"), 600, 800);
    ASSERT_TRUE(pomutest::writeSpriteSheet(dir.file("ui/texture/ui_tuto_dojo"), {{"ui_tuto_dojo.png", 400, 300}}));
    // The tap below goes through the map window's own button, so the window has to accept taps
    // first.
    ASSERT_TRUE(stepUntil([this] { return wnd->isTapable(); }));
    tap(wnd->getMapPlayer(), "button_common_info");
    DojoTutorialPageDialog* page = nullptr;
    // The page does not open within the tap itself; frames run until it is in front, and the
    // condition keeps the pointer it finds.
    ASSERT_TRUE(stepUntil([&] { return (page = front<DojoTutorialPageDialog>(wnd.get())) != nullptr; }));
    engine::ui::ScrollView* view = page->getScrollView();
    ASSERT_NE(view, nullptr);
    // The area is 600 x 800 and the picture 400 x 300: the width shrinks to the picture's 400
    // while the height stays 800.
    EXPECT_EQ(view->getViewSize().width, 400.0f) << "as narrow as the picture";
    EXPECT_EQ(view->getViewSize().height, 800.0f);
    engine::Node* container = view->getContainer();
    EXPECT_EQ(container->getContentSize().height, 300.0f);
    // A picture of 300 in a view of 800 needs its container at 500, since 500 + 300 = 800; at 0 it
    // would sit at the bottom.
    EXPECT_EQ(container->getPositionY() + container->getContentSize().height, 800.0f) << "its top at the view's top";
    // Shows that the sheet was loaded while the page is open; without this the null check after
    // closing would prove nothing.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tuto_dojo.png"), nullptr);
    answer(page, E_RESULT_OK);
    et::stepFrames(2);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tuto_dojo.png"), nullptr);
}

} // namespace
