/*
 * Opens the garden storage dialog over a chosen set of owned characters, grown cells and material
 * counts, then checks which cells it lists, what its rows show and what a tap or an event leads
 * to. The fixture's listeners record garden openings in opened and tutorial starts in started, and
 * the tests compare these whole vectors afterwards. The listed rows are static state of
 * GardeningPomuDataSource, so they can be read without the dialog, even after it has closed.
 * Ownership, stock and the tutorial log are set before the dialog is created; later changes are
 * followed by an event that refreshes the list.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GardeningInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Garden/GardenStrageDialog.h"
#include "Dialog/Garden/GardeningPomuDataSource.h"
#include "Master/GardeningTreeMast.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <tuple>

namespace dialogtest {
namespace {

using Cell = std::tuple<int, int, int>;

class GardenStrageDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
        listeners.addOpenGardenMainEventListener(
            [this](int pomuId, int line, int step) { opened.emplace_back(pomuId, line, step); });
        listeners.addListener(EventName::EVENT_TUTORIAL_START, [this](engine::EventCustom* event) {
            // The tutorial id travels as a pointer to an engine::Value in the event's user data,
            // so whoever dispatches this event must pass one, as the 501 case below does.
            started.push_back(static_cast<const engine::Value*>(event->getUserData())->asInt());
        });
    }
    static void stock(int materialId, int count)
    {
        GardeningInfo::getInstance()->updateGardeningMaterialData(materialId, count);
    }
    // Reduces each listed row to (character, line, step), so that content and order are compared
    // in one go.
    static std::vector<Cell> rows()
    {
        std::vector<Cell> cells;
        for (const GardeningPomuDataSource::Row& row : GardeningPomuDataSource::rows())
            cells.emplace_back(row.pomuId, row.tree->lineNo, row.tree->stepNo);
        return cells;
    }
    static AnimationPlayer* listPanel(GardenStrageDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), "garden_list");
    }

    EventManager listeners;
    std::vector<Cell> opened;
    std::vector<int> started;
};

// Tutorial 401 is logged as played beforehand, because a storage opened without that log entry
// starts it and locks the taps.
TEST_F(GardenStrageDialogTest, TheListHoldsEveryCellICanGrowNowByDisplayOrderLineAndStepAndFollowsGardening)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(401);
    own(1, 1);
    own(2, 1);
    own(5, 1); // no garden
    stock(11, 2);
    stock(12, 1);
    stock(13, 1);
    auto* dialog = open(GardenStrageDialog::create());
    // Beta (order 1) before Alpha (order 3); Alpha's (1, 2) and (2, 1) wait for (1, 1); Gamma is not mine.
    EXPECT_EQ(rows(), (std::vector<Cell>{{2, 1, 1}, {1, 1, 1}}));
    EXPECT_FALSE(visible(listPanel(dialog), "ui_garden_txt_list-empty"));

    // A gardening reply: Alpha's (1, 1) grown, and the list follows.
    GardeningInfo::getInstance()->addPomuGardeningData(1, 1, 1);
    EventManager::dispatch(EventName::EVENT_GARDENING_RESULT);
    EXPECT_EQ(rows(), (std::vector<Cell>{{2, 1, 1}, {1, 1, 2}, {1, 2, 1}}));
    ASSERT_NE(dialog->getDataSourcePlayer(ssize_t{2}), nullptr);

    // Nothing left to grow: the empty text, after a completed tutorial refreshes the list.
    stock(11, 1);
    stock(12, 0);
    // The list is refreshed for this id too, so the refresh does not hang on the completed
    // tutorial being 401.
    engine::Value id(999);
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_COMPLETED, &id);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(visible(listPanel(dialog), "ui_garden_txt_list-empty"));
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_TRUE(GardeningPomuDataSource::rows().empty()) << "the rows go with the dialog";
}

// Growing (1, 1) and (2, 1) first makes step 2 of both lines the next ones, which gives one row
// with a limit break and one with an item as reward.
TEST_F(GardenStrageDialogTest, RowsShowTheirRewardWithItsTextAndTheMaterialsTheyNeed)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(401);
    own(1, 1);
    for (const auto& [line, step] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}})
        GardeningInfo::getInstance()->addPomuGardeningData(1, line, step);
    for (int material : {12, 13, 21, 22, 23})
        stock(material, 1);
    auto* dialog = open(GardenStrageDialog::create());
    ASSERT_EQ(rows(), (std::vector<Cell>{{1, 1, 2}, {1, 2, 2}}));

    AnimationPlayer* limit = dialog->getDataSourcePlayer(ssize_t{0});
    ASSERT_NE(limit, nullptr);
    EXPECT_TRUE(visible(limit, "ui_ga_icon_limit-break"));
    EXPECT_FALSE(visible(limit, "ui_ga_icon_scoreup"));
    EXPECT_FALSE(visible(limit, "ui_gifticon_ruby"));
    EXPECT_EQ(label(limit, "systemfont_reward"), "Limit break +5");
    // A row shows as many requirement panels as its cell needs materials: two here, three for the
    // item row below.
    EXPECT_EQ(number(nested(limit, "layout_set_ga_required_1"), "num_3digit"), 1);
    EXPECT_TRUE(visible(limit, "layout_set_ga_required_2"));
    EXPECT_FALSE(visible(limit, "layout_set_ga_required_3"));

    AnimationPlayer* item = dialog->getDataSourcePlayer(ssize_t{1});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(visible(item, "ui_gifticon_ruby"));
    EXPECT_FALSE(visible(item, "reward_icon_room"));
    EXPECT_EQ(label(item, "systemfont_reward"), "Bomb +2");
    EXPECT_TRUE(visible(item, "layout_set_ga_required_3"));
    EXPECT_FALSE(visible(item, "layout_set_ga_required_4"));

    // A room row names the character's background.
    GardeningPomuDataSource::Row room{1, GardeningInfo::getInstance()->getGardeningTreeMast(1, 2, 1),
                                      nullptr};
    // Cell (1, 2, 1) has been grown above and is no longer listed, so its row is built by hand to
    // ask for the text.
    EXPECT_EQ(GardeningPomuDataSource::rewardText(room), "Alpha room");
}

TEST_F(GardenStrageDialogTest, ARowOpensItsGardenOnTheCellAndTheStockPanelShowsMyStock)
{
    own(1, 1);
    own(2, 1);
    GardeningInfo::getInstance()->addPomuGardeningData(1, 1, 1);
    stock(11, 3);
    TutorialInfo::getInstance()->addPlayerTutorialLog(401);
    auto* dialog = open(GardenStrageDialog::create());
    AnimationPlayer* panel = nested(dialog->getMainPlayer(), "garden_strage");
    EXPECT_EQ(number(nested(panel, "set_item_a_1"), "num_4digit"), 3);
    EXPECT_EQ(number(nested(panel, "set_item_c_1"), "num_4digit"), 0);
    // Only material 11 is in stock, so Alpha's (1, 2) is absent although (1, 1) is grown.
    ASSERT_EQ(rows(), (std::vector<Cell>{{2, 1, 1}, {1, 2, 1}}));
    tap(dialog->getDataSourcePlayer(ssize_t{1}), GardeningPomuDataSource::OPEN_BUTTON);
    EXPECT_EQ(opened, (std::vector<Cell>{{1, 2, 1}}));
    EXPECT_FALSE(dialog->isClosing()) << "the storage stays under the garden";
    EXPECT_TRUE(started.empty());
}

// Tutorial 401 is left out of the log here, which is what makes the storage start it by itself.
TEST_F(GardenStrageDialogTest, WhileTutorial401RunsTheStorageStartsItOnAScoreUpFirstRowAndOnlyThatRowReacts)
{
    own(1, 1);
    own(2, 1);
    stock(11, 0); // the tutorial's two seeds make both (1, 1) cells growable
    auto* dialog = GardenStrageDialog::create();
    ASSERT_NE(dialog, nullptr);
    BaseDialog::openDialog(dialog, nullptr, 0);
    // The start comes some time after the opening, so the loop runs until the listener has
    // recorded it. Rows and stock are read only then, since the seeds arrive with the tutorial:
    // material 11 goes from 0 to 2.
    ASSERT_TRUE(et::runUntil([&] { return !started.empty(); }, 120, "tutorial"));
    EXPECT_EQ(started, std::vector<int>{401});
    EXPECT_EQ(rows(), (std::vector<Cell>{{2, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(number(nested(nested(dialog->getMainPlayer(), "garden_strage"), "set_item_a_1"), "num_4digit"),
              2);
    EXPECT_FALSE(dialog->isTapable());

    // The tutorial lets the rows be touched again: only the first one reacts.
    dialog->getList()->setTouchEnabled(true);
    dialog->setTapable(true);
    // Alpha's row is a normal, growable cell, so the missing opening comes from its position in
    // the list and not from its state.
    tap(dialog->getDataSourcePlayer(ssize_t{1}), GardeningPomuDataSource::OPEN_BUTTON);
    EXPECT_TRUE(opened.empty());
    tap(dialog->getDataSourcePlayer(ssize_t{0}), GardeningPomuDataSource::OPEN_BUTTON);
    EXPECT_EQ(opened, (std::vector<Cell>{{2, 1, 1}}));
}

// The closing code tells the opener why the storage went away, so the two ways of closing must
// keep different codes. Each pass opens a new dialog with its own codes vector.
TEST_F(GardenStrageDialogTest, TheStartOfTutorial501ClosesTheStorageWith0AndItsCloseButtonWith1)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(401);
    for (const int expected : {0, 1}) {
        std::vector<int> codes;
        auto* dialog = open(GardenStrageDialog::create(), &codes);
        if (expected == 0) {
            // The Value is local to this branch, so listeners may read it only during the
            // dispatch.
            engine::Value id(501);
            EventManager::dispatch(EventName::EVENT_TUTORIAL_START, &id);
        } else {
            tap(dialog->getMainPlayer(), "button_common_close2_2");
        }
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes, std::vector<int>{expected});
    }
}

} // namespace
} // namespace dialogtest
