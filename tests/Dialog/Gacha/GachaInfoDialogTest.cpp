// The line-up dialog: rows of two characters with headers and footers by kind, the rate, badge and
// ownership marks of a character, re-sorting through the sort dialog, the line-up fetched from the
// local game server, and a character's detail dialog from a tap on its half of a row.

#include "support/GachaScreenTest.h"

#include "Data/GachaInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Dialog/Gacha/GachaInfoDialog.h"
#include "Dialog/Gacha/GachaPomuSortDialog.h"
#include "Master/GachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UiListBaseDialog.h"

#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::GachaScreenTest;

// Opens the line-up dialog on a host window and checks its rows, the marks inside a row, sorting
// and the detail dialogs. Each test puts a line-up on the local server with fetchLineup, changes
// clock or ownership where needed, and then calls openInfo, which returns once the requests are
// done. This text is a fragment without outer braces, which setMaster takes. Character 1 has a
// skill growth of three levels, so its top skill level is 3.
const char* const MASTER = R"("MastGacha":[{"gachaId":11,"gachaType":1},{"gachaId":51,"gachaType":5},
                                           {"gachaId":61,"gachaType":6}],
    "MastPomu":[{"pomuId":1,"pomuName":"one","activeSkillGrowthId":7,"maxSkillLv":3},
                {"pomuId":2,"pomuName":"two"},{"pomuId":3},{"pomuId":4},{"pomuId":5}],
    "MastPomuSkillGrowth":[{"skillGrowthId":7,"level":1,"requiredLevel":1},
                           {"skillGrowthId":7,"level":2,"requiredLevel":2},
                           {"skillGrowthId":7,"level":3,"requiredLevel":3}])";

class GachaInfoDialogTest : public GachaScreenTest
{
  protected:
    void SetUp() override
    {
        GachaScreenTest::SetUp();
        setMaster(MASTER);
    }

    /// Opens the dialog on a window (the detail dialogs open on it), and lets the line-up arrive.
    GachaInfoDialog* openInfo(int kind, int gachaId)
    {
        // Each call makes a new host on the scene layer, so a test can open several dialogs one
        // after the other.
        host = TestHost::create();
        sceneLayer->addChild(host);
        host->setTapable(true);
        GachaInfoDialog* dialog = GachaInfoDialog::createWithGachaData(kind, gachaId, 0);
        // A fatal assertion cannot be used in a function that returns a value, so a null dialog is
        // only recorded here.
        EXPECT_NE(dialog, nullptr);
        host->openDialog(dialog, nullptr, 0, nullptr);
        settleDialog(dialog);
        // The dialog may ask the server for its line-up, so the helper waits for the requests to
        // finish and then runs two more frames before the rows are read.
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(2);
        return dialog;
    }

    // Writes each row as its kind, then ":" and the left character, then "," and the right one,
    // leaving out empty halves. A pair of 1 and 2 in a row of kind 5 gives "5:1,2", a single 3 in
    // kind 4 gives "4:3", and a header or footer is just its kind.
    static std::vector<std::string> rowShapes(const GachaInfoDialog* dialog)
    {
        std::vector<std::string> shapes;
        for (const auto& row : dialog->getRows()) {
            std::string shape = std::to_string(row->kind);
            if (row->left)
                shape += ":" + std::to_string(row->left->pomuId);
            if (row->right)
                shape += "," + std::to_string(row->right->pomuId);
            shapes.push_back(shape);
        }
        return shapes;
    }

    // Taps at x in the cell's own coordinates, so the row's place on the screen does not matter.
    // The tests use 100 for the left half and 430 for the right. The row must be laid out, as
    // cellAtIndex gives null otherwise.
    static void tapRow(GachaInfoDialog* dialog, ssize_t row, float x)
    {
        engine::ui::TableViewCell* cell = dialog->getList()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(x, 40));
        et::touchBegin(at);
        et::touchEnd(at);
    }

    // A plain window with nothing of its own, there only to open dialogs on. create() returns it
    // autoreleased, so the caller has to add it to a parent to keep it.
    class TestHost : public BaseWnd
    {
      public:
        static TestHost* create()
        {
            auto* wnd = new TestHost();
            wnd->init();
            wnd->autorelease();
            return wnd;
        }
    };

    // The host of the latest openInfo call; the scene layer owns it, not the fixture.
    TestHost* host = nullptr;
};

TEST_F(GachaInfoDialogTest, FiveCharactersMakeThreeRowsAndTheFooterAndTheLineupComesFromTheServer)
{
    fetchLineup({lineup(11, 1,
                        "[" + row(1, 0, "3.5", 5) + "," + row(2, 0, "1.0", 4) + "," + row(3, 0, "1.0", 3) +
                            "," + row(4, 0, "1.0", 2) + "," + row(5, 0, "1.0", 1) + "]")});
    // The cache is old: the dialog asks again.
    GameManager::setDeviceClock([] { return NOW + 700'000; });
    // Drops the request made by fetchLineup, so the count below holds only what the dialog itself
    // asked for.
    server.clearRecords();
    GachaInfoDialog* dialog = openInfo(1, 11);
    EXPECT_EQ(server.requestCount("/commodity/getGachaLineup"), 1u);
    EXPECT_EQ(dialog->getMotionNameValue(), "dlg_pmlist_info_pomu");
    // Five characters fill two rows of two (kind 5) and leave one for a single row (kind 4); the
    // footer (kind 6) comes last.
    EXPECT_EQ(rowShapes(dialog), (std::vector<std::string>{"5:1,2", "5:3,4", "4:5", "6"}));

    // The rate as stored with "%" behind it; the badge marks; not owned.
    AnimationPlayer* first = UiListBaseDialog::getDataSourcePlayer(dialog->getList()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The part ending in 1 is the left half of the row, here character 1 with the rate 3.5.
    AnimationPlayer* left = nested(first, "set_pmlist_pomu_set_pomu_1");
    ASSERT_NE(left, nullptr);
    AnimationPartSprite* rate = left->spriteOfPart("systemfont_par");
    ASSERT_NE(rate, nullptr);
    ASSERT_FALSE(rate->getChildren().empty());
    auto* label = dynamic_cast<engine::Label*>(rate->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "3.5%");
    EXPECT_TRUE(visible(left, "ui_badge_notget_mini"));
    EXPECT_FALSE(visible(left, "ui_badge_new_mini"));
}

TEST_F(GachaInfoDialogTest, ASpotlightLineupHasItsHeaderFirstAndNoFooterAndAGachaWithoutOneOnlyTheFooter)
{
    fetchLineup({lineup(51, 5, "[" + row(1) + "," + row(2) + "]"), lineup(61, 6, "[" + row(3) + "]")});
    GachaInfoDialog* spotlight = openInfo(5, 51);
    EXPECT_EQ(rowShapes(spotlight), (std::vector<std::string>{"9", "5:1,2"}));
    GachaInfoDialog* start = openInfo(6, 61);
    EXPECT_EQ(rowShapes(start), (std::vector<std::string>{"10", "4:3"}));
    // Gacha 99 has neither master data nor a line-up, and the dialog still opens, with the footer
    // as its only row.
    GachaInfoDialog* none = openInfo(1, 99);
    EXPECT_EQ(rowShapes(none), (std::vector<std::string>{"6"}));
    EXPECT_FLOAT_EQ(GachaInfoDialog::rowHeight(GachaInfoDialog::ROW_START_HEADER), 761.0f);
}

TEST_F(GachaInfoDialogTest, OwnedCharactersAtTheirTopSkillShowTheMaxMark)
{
    fetchLineup({lineup(11, 1, "[" + row(1, 1) + "," + row(2, 2) + "]")});
    PlayerPomuData mine;
    mine.pomuId = 1;
    // Level 3 equals the maxSkillLv of character 1 in MASTER, which is what brings up the max
    // mark. Character 2 gets no player data and so counts as not owned.
    mine.skillLevel = 3;
    me().setPlayerPomuData(mine);
    GachaInfoDialog* dialog = openInfo(1, 11);
    // The event badge (2) sorts before the new badge (1).
    EXPECT_EQ(rowShapes(dialog), (std::vector<std::string>{"5:2,1", "6"}));
    const auto& rows = dialog->getRows();
    // Sorting by badge has moved character 2 to the left, so the owned character 1 is now on the
    // right.
    EXPECT_FALSE(rows[0]->leftOwned);
    EXPECT_TRUE(rows[0]->rightOwned);
    AnimationPlayer* player = UiListBaseDialog::getDataSourcePlayer(dialog->getList()->cellAtIndex(0));
    // The left half holds character 2, the right half character 1; the checks below compare the
    // two within one row.
    AnimationPlayer* notOwned = nested(player, "set_pmlist_pomu_set_pomu_1");
    AnimationPlayer* owned = nested(player, "set_pmlist_pomu_set_pomu_2");
    EXPECT_FALSE(visible(owned, "ch_dummy")) << "the max picture replaces the plain one";
    EXPECT_FALSE(visible(owned, "ui_badge_notget_mini"));
    EXPECT_TRUE(visible(owned, "ui_badge_new_mini"));
    EXPECT_FALSE(visible(notOwned, "ui_badge_max"));
    EXPECT_FALSE(visible(notOwned, "ch_dummy_max"));
    EXPECT_TRUE(visible(notOwned, "ui_badge_event_mini"));
    EXPECT_TRUE(visible(notOwned, "ui_badge_notget_mini"));
}

TEST_F(GachaInfoDialogTest, TheSortDialogReordersTheRowsAndRelabelsTheSortButton)
{
    fetchLineup({lineup(
        11, 1, "[" + row(1, 0, "12.5", 3) + "," + row(2, 0, "3.0", 2) + "," + row(3, 0, "100", 1) + "]")});
    GachaInfoDialog* dialog = openInfo(1, 11);
    EXPECT_EQ(rowShapes(dialog), (std::vector<std::string>{"5:1,2", "4:3", "6"}));
    AnimationPlayer* layout = nested(dialog->getMainPlayer(), "dlg_pmlist_info_pomu");
    AnimationPlayer* holder = nested(layout, "set_pmlist_info_set_info_1_sor_2");
    ASSERT_NE(holder, nullptr);
    // The sort button sits two levels down: the dialog's layout, then the holder of the info bar.
    // The frames after the tap give the sort dialog time to open.
    tap(holder, "button_sort_l");
    et::stepFrames(10);
    GachaPomuSortDialog* sort = nullptr;
    // The sort dialog opens as a child of the line-up dialog, so it is looked for by class among
    // the children.
    for (engine::Node* child : dialog->getChildren())
        if (auto* found = dynamic_cast<GachaPomuSortDialog*>(child))
            sort = found;
    ASSERT_NE(sort, nullptr);
    settleDialog(sort);
    // The third button of the list stands for sort id 2, as the ids count from 0.
    tap(nested(sort->getMainPlayer(), "dlg_sort_ch_2"), "button_sort_list_3");
    // The choice takes effect some frames after the tap, so the test waits for the new id before
    // it reads the rows.
    EXPECT_TRUE(et::runUntil([dialog] { return dialog->getSortId() == 2; }, 60, "the sort was taken"));
    // Rates compared as text, greatest first: 3.0, 12.5, 100.
    EXPECT_EQ(rowShapes(dialog), (std::vector<std::string>{"5:2,1", "4:3", "6"}));
    AnimationPartSprite* text = nested(holder, "button_sort_l")->spriteOfPart("ui_systemfont_sort");
    auto* label = dynamic_cast<engine::Label*>(text->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    // The text shown is the string key itself, and its number is the sort id just chosen.
    EXPECT_EQ(label->getString(), "LS_TEXT_GACHA_POMU_SORT_2");
}

TEST_F(GachaInfoDialogTest, ATapOnACharacterOpensItsDetailAndTheEmptyHalfOfARowNothing)
{
    fetchLineup({lineup(11, 1, "[" + row(1) + "," + row(2) + "," + row(3) + "]")});
    PlayerPomuData owned;
    owned.pomuId = 2;
    me().setPlayerPomuData(owned);
    GachaInfoDialog* dialog = openInfo(1, 11);
    ASSERT_EQ(rowShapes(dialog), (std::vector<std::string>{"5:1,2", "4:3", "6"}));
    // Searches again on each call and matches the base class, so the same helper finds either
    // detail dialog and also tells when none is open.
    auto detail = [dialog]() -> BaseWnd* {
        for (engine::Node* child : dialog->getChildren())
            if (auto* wnd = dynamic_cast<PmlistDetailDialogBase*>(child))
                return wnd;
        return nullptr;
    };
    // This tap comes first, while no detail is open, so a null result can only mean that the tap
    // opened nothing.
    tapRow(dialog, 1, 430);
    et::stepFrames(5);
    EXPECT_EQ(detail(), nullptr) << "no character on the right of a one-character row";

    tapRow(dialog, 0, 100);
    et::stepFrames(5);
    // Character 1 has no player data, so its tap leads to the dialog for characters not yet
    // gained.
    auto* ungained = dynamic_cast<PmlistGachaUnGainedDetailDialog*>(detail());
    ASSERT_NE(ungained, nullptr);
    EXPECT_EQ(ungained->getPomuId(), 1);
    EXPECT_EQ(ungained->getMotionNameValue(), "dlg_pmlist_1_ungained");
    settleDialog(ungained);
    ungained->close(E_RESULT_OK);
    // The next tap needs the detail gone and the list tapable again. Without the wait it could be
    // lost, or detail() could return the old dialog.
    EXPECT_TRUE(
        et::runUntil([&] { return detail() == nullptr && dialog->isTapable(); }, 60, "the detail closed"));

    // The right half of the same row is character 2, which the player owns, so the other detail
    // class opens.
    tapRow(dialog, 0, 430);
    et::stepFrames(5);
    auto* after = dynamic_cast<PmlistGachaAfterDetailDialog*>(detail());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getPomuId(), 2);
    EXPECT_EQ(after->getMotionNameValue(), "dlg_pmlist_1_gachaafter");
}

} // namespace
