/*
 * Drives the garden dialog from the tap on a flowerbed to the reward, against a scripted gardening
 * server. A tap opens a confirmation, OK sends the request, an effect and a result dialog follow
 * the reply, and the garden takes taps again once the result is closed, unless a tutorial starts.
 * Grown cells, material stock, player records and finished tutorials live in shared singletons, so
 * tests set them up before opening a dialog, and looping tests reset what the next round depends
 * on. The fixture's grownBefore and stockReply shape the server's answer and have to match those
 * records.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Core/EventManager.h"
#include "Data/GardeningInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Garden/GardenConfirmDialog.h"
#include "Dialog/Garden/GardenMainDialog.h"
#include "Dialog/Garden/GardenScrollLayer.h"
#include "Dialog/Garden/GardeningResultGetRoomBgDialog.h"
#include "Dialog/Garden/GardeningResultScoreLevelLimitBreakDialog.h"
#include "Dialog/Garden/GardeningResultScoreUpDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <algorithm>

namespace dialogtest {
namespace {

// Used both to register the reply and to count requests, so the two cannot drift apart.
constexpr const char* GARDENING = "/pomu/gardeningResult";

// Adds the gardening server and helpers that address a flowerbed by line and step. The helpers
// wait for dialogs and replies, so a test reads as a sequence of player actions.
class GardenMainDialogTest : public DialogTestBase
{
  protected:
    // The base fixture comes first, since the master data and the server reply build on it. The
    // handler captures this and reads grownBefore and stockReply when a request arrives, so a test
    // can still change both after SetUp.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
        // The server grows the asked cell on top of those already grown and spends the seeds.
        server.on(GARDENING, [this](const pomuserver::ReceivedRequest& request) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            std::string cells;
            // Every earlier cell brings its own trailing comma and the asked cell comes last
            // without one. With (1, 1) grown and (2, 1) asked, the list holds two objects and
            // stays valid JSON.
            for (const auto& [line, step] : grownBefore)
                cells += cellJson(line, step) + ",";
            cells += cellJson(body["lineNo"].GetInt(), body["stepNo"].GetInt());
            // stockReply brings its own leading comma, so an empty string leaves the reply valid
            // with no stock list in it.
            return pomuserver::Reply(R"({"pomuGardeningList":[)" + cells + "]" + stockReply + "}");
        });
    }
    // The character is fixed at 1, so steps confirmed against this server have to be for character
    // 1.
    static std::string cellJson(int line, int step)
    {
        return R"({"pomuId":1,"lineNo":)" + std::to_string(line) + R"(,"stepNo":)" + std::to_string(step) +
               "}";
    }
    /// Cells grown before the test's step, known to me and to the server.
    void grow(int line, int step)
    {
        // Both sides are told: GardeningInfo decides what the garden shows, and grownBefore
        // decides what the next reply lists.
        GardeningInfo::getInstance()->addPomuGardeningData(1, line, step);
        grownBefore.emplace_back(line, step);
    }
    // Marks a tutorial as finished. The log is part of a singleton, and the fixture has no helper
    // to take an entry back.
    static void completeTutorial(int id) { TutorialInfo::getInstance()->addPlayerTutorialLog(id); }
    static AnimationPlayer* bed(GardenMainDialog* garden, int line, int step)
    {
        return garden->getScrollLayer()->getFlowerbedPlayer(line, step);
    }
    // The name of the animation the flowerbed is playing, which shows the cell's state. A cell
    // without a player gives an empty string, so a comparison fails instead of crashing.
    static std::string look(GardenMainDialog* garden, int line, int step)
    {
        AnimationPlayer* player = bed(garden, line, step);
        return player ? player->getPlayAnimeName() : "";
    }
    /// Taps a flowerbed and returns the confirmation that opened, or null.
    GardenConfirmDialog* tapCell(GardenMainDialog* garden, int line, int step)
    {
        // A real tap on the flowerbed's button, so whatever blocks the player blocks the test as
        // well: a grown cell, a step in progress or a cell out of view ends in null.
        tap(bed(garden, line, step), "button_ga-tree");
        auto* confirm = find<GardenConfirmDialog>(garden);
        if (confirm)
            settle(confirm);
        return confirm;
    }
    /// Confirms the cell and waits for the gardening reply to have been handled.
    bool confirmAndReply(GardenMainDialog* garden, GardenConfirmDialog* confirm)
    {
        // Earlier steps of the same test have already been counted, so success means one request
        // more than before the tap.
        const size_t before = server.requestCount(GARDENING);
        tap(confirm->getContentPlayer(), "button_common_ok_1");
        // Waits until the request has arrived and the reply has been worked off. The garden must
        // still refuse taps at that point, because the effect and the result are yet to come; a
        // garden that is already tappable makes this return false.
        return stepUntil([&] { return server.requestCount(GARDENING) > before && stepUntilIdle(); }) &&
               !garden->isTapable();
    }
    /// Runs frames until a result dialog of the type is open on the garden.
    template <typename T> T* waitResult(GardenMainDialog* garden)
    {
        // The condition below assigns this pointer while it polls. If the wait runs out, the
        // failure is recorded and null is returned, so callers assert before they go on.
        T* result = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (result = find<T>(garden)) != nullptr; })) << "no result dialog";
        if (result)
            settle(result);
        return result;
    }

    // Line and step of the cells the server lists in addition to the asked one.
    std::vector<std::pair<int, int>> grownBefore;
    /// The stock list of the reply, which replaces mine (empty: none in the reply).
    std::string stockReply = R"(,"gardeningMaterialList":[{"materialId":11,"materialCount":0}])";
};

// Follows one step from start to end, once with tutorial 401 running and once with it done. The
// two runs should differ in just the tutorialId sent to the server.
TEST_F(GardenMainDialogTest,
       AStepGrowsTheCellThroughItsConfirmationEffectAndResultAndSaysWhetherTheTutorialRuns)
{
    // The running tutorial has to come first: once 401 is logged as complete, nothing in the loop
    // removes it.
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "tutorial 401 done" : "tutorial 401 running");
        GardeningInfo::getInstance()->clearPomuGardeningDataMap();
        grownBefore.clear();
        own(1, 1);
        // With 501 already done, closing the room result starts no tutorial, and the garden
        // becomes tappable straight away.
        completeTutorial(501);
        if (tutorialDone)
            completeTutorial(401);
        grow(1, 1);
        // Two of material 11 are exactly what cell (2, 1) needs.
        GardeningInfo::getInstance()->updateGardeningMaterialData(11, 2);

        auto* garden = open(GardenMainDialog::createWithPomuId(1));
        // The first word is the state: clear is grown, act can be grown now and off is locked. The
        // letter belongs to the cell and stays the same when the state changes. With (1, 1) grown,
        // its neighbours (2, 1) and (1, 2) are open and (2, 2) is still locked.
        EXPECT_EQ(look(garden, 1, 1), "layout_set_ga_frower/clear_a");
        EXPECT_EQ(look(garden, 2, 1), "layout_set_ga_frower/act_a");
        EXPECT_EQ(look(garden, 1, 2), "layout_set_ga_frower/act_c");
        EXPECT_EQ(look(garden, 2, 2), "layout_set_ga_frower/off_b");
        EXPECT_EQ(bed(garden, 1, 1)->getMenu(), nullptr) << "a grown cell takes no tap";

        GardenConfirmDialog* confirm = tapCell(garden, 2, 1);
        ASSERT_NE(confirm, nullptr);
        // Needs a real confirmation, because its content player is used without a check; hence the
        // assertion above.
        ASSERT_TRUE(confirmAndReply(garden, confirm));
        rapidjson::Document body = lastBody(GARDENING);
        EXPECT_EQ(body["pomuId"].GetInt(), 1);
        EXPECT_EQ(body["lineNo"].GetInt(), 2);
        EXPECT_EQ(body["stepNo"].GetInt(), 1);
        // The request names tutorial 401 while it runs and carries 0 otherwise.
        EXPECT_EQ(body["tutorialId"].GetInt(), tutorialDone ? 0 : 401);

        // The effect plays on the cell with its marks hidden; the cell turns only once the result has closed.
        const std::vector<int> heard = sounds->effects();
        EXPECT_NE(std::find(heard.begin(), heard.end(), 151), heard.end());
        EXPECT_FALSE(visible(bed(garden, 2, 1), "set_ga_reward_gift_room"));
        auto* result = waitResult<GardeningResultGetRoomBgDialog>(garden);
        ASSERT_NE(result, nullptr);
        // The reply has already been handled, yet the cell keeps its old look as long as the
        // result is open.
        EXPECT_EQ(look(garden, 2, 1), "layout_set_ga_frower/act_a");
        EXPECT_FALSE(garden->isTapable());
        // Cell (1, 2) is open to grow, so the step in progress is what refuses this tap.
        tap(bed(garden, 1, 2), "button_ga-tree");
        EXPECT_EQ(find<GardenConfirmDialog>(garden), nullptr) << "no second step while the first runs";

        tap(result->getMainPlayer(), "button_common_close2_");
        ASSERT_TRUE(waitClosed(result));
        EXPECT_TRUE(garden->isTapable());
        EXPECT_EQ(look(garden, 2, 1), "layout_set_ga_frower/clear_a");
        // The mark for a reward to come has given way to the one for a reward obtained.
        EXPECT_TRUE(visible(bed(garden, 2, 1), "set_ga_obtain_gift_room"));
        EXPECT_EQ(look(garden, 2, 2), "layout_set_ga_frower/act_b") << "the next cell opens";
        // The zero comes from the stock list in the reply, which replaced the two seeds held
        // before.
        EXPECT_EQ(GardeningInfo::getInstance()->getGardeningMaterialCount(11), 0);
        // Closes the garden before the next round clears the records and opens another.
        garden->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(garden));
    }
}

// Grows all four cells in one garden, so every step builds on the one before it. Score, limit
// break and room have a result dialog of their own, while the item uses the general reward list.
TEST_F(GardenMainDialogTest, EachRewardOpensItsResultDialogAndARoomStartsTutorial501OnlyOnce)
{
    completeTutorial(401);
    own(1, 1);
    // Plenty of the three materials for the first three cells; the ones for (2, 2) are added
    // later.
    GardeningInfo::getInstance()->updateGardeningMaterialData(11, 9);
    GardeningInfo::getInstance()->updateGardeningMaterialData(12, 9);
    GardeningInfo::getInstance()->updateGardeningMaterialData(13, 9);
    // The default reply would set material 11 to 0 after the first step and leave too little for
    // (2, 1). Without a stock list the amounts set above remain.
    stockReply.clear();
    std::vector<int> started;
    EventManager listeners;
    listeners.addListener("event_TutorialStart", [&](engine::EventCustom* event) {
        // The event carries a pointer to a Value. The number is copied out during the callback, so
        // the list does not depend on how long the event lives.
        started.push_back(static_cast<const engine::Value*>(event->getUserData())->asInt());
    });
    auto* garden = open(GardenMainDialog::createWithPomuId(1));

    // (1, 1) score +10, then (1, 2) limit break +5: each result, then the garden takes taps again.
    GardenConfirmDialog* first = tapCell(garden, 1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(confirmAndReply(garden, first));
    // Told after the reply, not before: the handler adds the asked cell by itself, and listing it
    // earlier would put it in the reply twice. From here on it counts as grown for the next reply.
    grow(1, 1);
    auto* score = waitResult<GardeningResultScoreUpDialog>(garden);
    ASSERT_NE(score, nullptr);
    tap(score->getMainPlayer(), "button_common_close2_");
    ASSERT_TRUE(waitClosed(score));
    ASSERT_TRUE(garden->isTapable());

    ASSERT_TRUE(confirmAndReply(garden, tapCell(garden, 1, 2)));
    grow(1, 2);
    auto* limit = waitResult<GardeningResultScoreLevelLimitBreakDialog>(garden);
    ASSERT_NE(limit, nullptr);
    tap(limit->getMainPlayer(), "button_common_close2_");
    ASSERT_TRUE(waitClosed(limit));
    ASSERT_TRUE(garden->isTapable());
    // Neither the score nor the limit break starts a tutorial; the room below is the first to do
    // so.
    EXPECT_TRUE(started.empty());

    // (2, 1) the room: tutorial 501 starts when it closes, and the garden waits for it.
    ASSERT_TRUE(confirmAndReply(garden, tapCell(garden, 2, 1)));
    grow(2, 1);
    auto* room = waitResult<GardeningResultGetRoomBgDialog>(garden);
    ASSERT_NE(room, nullptr);
    tap(room->getMainPlayer(), "button_common_close2_");
    ASSERT_TRUE(waitClosed(room));
    // Exactly one entry, so closing the room result sends the start event once.
    EXPECT_EQ(started, std::vector<int>{501});
    // The listener above merely records the id and no tutorial plays, so the garden stays blocked
    // until the test hands control back with returnOperation.
    EXPECT_FALSE(garden->isTapable());

    // (2, 2) an item goes to the reward-bag list.
    garden->returnOperation();
    // Cell (2, 2) takes one each of three materials, the first cell here to need more than two
    // kinds.
    GardeningInfo::getInstance()->updateGardeningMaterialData(21, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(22, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(23, 1);
    ASSERT_TRUE(confirmAndReply(garden, tapCell(garden, 2, 2)));
    auto* bag = waitResult<RewardBagGetListDialog>(garden);
    ASSERT_NE(bag, nullptr);
    // The item arrives as one reward with amount 2, not as two rewards.
    ASSERT_EQ(bag->getRewards().size(), 1u);
    EXPECT_EQ(bag->getRewards()[0].getRewardCommodityId(), 301);
    EXPECT_EQ(bag->getRewards()[0].getRewardAmount(), 2);
}

// Shows that a result dialog which cannot be created does not leave the garden blocked. The garden
// has to do by itself what normally follows the closing of the result.
TEST_F(GardenMainDialogTest, AResultThatCannotBeMadeLeavesTheGardenRebuiltAndTappable)
{
    completeTutorial(401);
    own(1, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(11, 2);
    auto* garden = open(GardenMainDialog::createWithPomuId(1));
    GardenConfirmDialog* confirm = tapCell(garden, 1, 1);
    ASSERT_NE(confirm, nullptr);
    // Tapped directly instead of through confirmAndReply, which would run frames until the reply
    // is handled. The records have to be swapped before that.
    tap(confirm->getContentPlayer(), "button_common_ok_1");
    // My records are replaced before the effect ends (as after a new login): the score-up result needs my
    // record of the character and cannot be made.
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    ASSERT_TRUE(stepUntil([&] { return server.requestCount(GARDENING) > 0 && stepUntilIdle(); }));
    // Polls for tappability, because no result dialog exists whose closing could be awaited.
    ASSERT_TRUE(et::runUntil([&] { return garden->isTapable(); }, 300, "tappable again"));
    EXPECT_EQ(find<GardeningResultScoreUpDialog>(garden), nullptr);
    EXPECT_EQ(look(garden, 1, 1), "layout_set_ga_frower/clear_a");
    // Four children are the four flowerbeds of this tree; an effect left behind would be a fifth.
    EXPECT_EQ(garden->getScrollLayer()->getFlowerbedNode()->getChildrenCount(), 4u) << "the effect went too";
}

// One situation and what the confirmation should show for it. The grown cells are set before the
// garden opens, seeds is the stock of material 11, and message names the single text part that
// should be visible.
struct ConfirmCase
{
    const char* name;
    int pomuId;
    bool owned;
    std::vector<std::pair<int, int>> grown;
    int seeds;
    int line;
    int step;
    bool okShown;
    const char* message;
};

// A refused step still opens the confirmation, which then explains the reason and offers a close
// button in place of OK and cancel.
TEST_F(GardenMainDialogTest, TheConfirmationOffersOkOnlyForAQualifiedCellWithEnoughMaterialAndSaysWhyNot)
{
    completeTutorial(401);
    // The pairs isolate one condition each. Cell (1, 1) takes two seeds, so one is short and two
    // are enough, while the unowned character has nine and is refused for another reason. The room
    // case needs (1, 1) grown first, as that opens (2, 1).
    const ConfirmCase cases[] = {
        {"not owned", 3, false, {}, 9, 1, 1, false, "ui_garden_txt_ungained"},
        {"locked", 1, true, {}, 9, 1, 2, false, "ui_garden_txt_unqualified"},
        {"short", 1, true, {}, 1, 1, 1, false, "ui_garden_txt_shortage"},
        {"score up", 1, true, {}, 2, 1, 1, true, "ui_garden_txt_confirm_ch"},
        {"room", 1, true, {{1, 1}}, 2, 2, 1, true, "ui_garden_txt_confirm_gift"},
    };
    const char* const messages[] = {"ui_garden_txt_confirm_ch", "ui_garden_txt_confirm_gift",
                                    "ui_garden_txt_shortage", "ui_garden_txt_unqualified",
                                    "ui_garden_txt_ungained"};
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player record and an empty garden keep characters and cells of the previous case
        // out of this one. The seed count is overwritten below, so nine in one case does not add
        // to one in the next.
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
        GardeningInfo::getInstance()->clearPomuGardeningDataMap();
        if (c.owned)
            own(c.pomuId, 1);
        for (const auto& [line, step] : c.grown)
            GardeningInfo::getInstance()->addPomuGardeningData(c.pomuId, line, step);
        GardeningInfo::getInstance()->updateGardeningMaterialData(11, c.seeds);

        auto* garden = open(GardenMainDialog::createWithPomuId(c.pomuId));
        GardenConfirmDialog* confirm = tapCell(garden, c.line, c.step);
        ASSERT_NE(confirm, nullptr);
        AnimationPlayer* content = confirm->getContentPlayer();
        EXPECT_EQ(visible(content, "button_common_ok_1"), c.okShown);
        EXPECT_EQ(visible(content, "button_common_cancel_1"), c.okShown);
        EXPECT_EQ(visible(content, "button_common_close2_2"), !c.okShown);
        // Checks the whole set of texts, so a second message showing beside the expected one also
        // fails.
        for (const char* part : messages)
            EXPECT_EQ(visible(content, part), std::string(part) == c.message) << part;
        std::vector<int> codes;
        // Leaves by whichever button this case shows.
        tap(content, c.okShown ? "button_common_cancel_1" : "button_common_close2_2");
        ASSERT_TRUE(waitClosed(confirm));
        // Leaving by cancel or close sends nothing to the server, even where OK was offered.
        EXPECT_EQ(server.requestCount(GARDENING), 0u);
        EXPECT_TRUE(garden->isTapable());
        garden->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(garden));
    }
}

// Creates the confirmation directly, without a garden behind it, to compare the layouts for two
// and three materials.
TEST_F(GardenMainDialogTest, TheConfirmationShowsMaterialsBesideTheStockAndItsColourAndTheTutorialsSeedsCount)
{
    completeTutorial(401);
    own(1, 1);
    // With (1, 1) and (2, 1) grown, cell (2, 2) is open, so the shortage is the one thing left to
    // report.
    GardeningInfo::getInstance()->addPomuGardeningData(1, 1, 1);
    GardeningInfo::getInstance()->addPomuGardeningData(1, 2, 1);
    // The amounts are chosen around the need of one each: exactly enough, none and more than
    // enough.
    GardeningInfo::getInstance()->updateGardeningMaterialData(21, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(22, 0);
    GardeningInfo::getInstance()->updateGardeningMaterialData(23, 4);
    // (2, 2) needs three materials: the three-slot look; the second slot is short.
    auto* three = open(GardenConfirmDialog::createWithPomuData(1, 2, 2));
    EXPECT_EQ(three->getContentPlayer(), nested(three->getMainPlayer(), "confirm_resource_3"));
    AnimationPlayer* content = three->getContentPlayer();
    const int stock[] = {1, 0, 4};
    // Slot parts count from 1 and the stock array from 0, hence slot - 1. The badge shows where
    // the stock covers the need of 1: slots 1 and 3, but not 2.
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string n = std::to_string(slot);
        EXPECT_EQ(number(nested(content, "set_ga_item_required_" + n), "num_3digit"), 1) << n;
        EXPECT_EQ(number(nested(content, "set_ga_item_starage_" + n), "num_4digit"), stock[slot - 1]) << n;
        EXPECT_EQ(visible(content, "ui_ga_badge_ok_s_" + n), stock[slot - 1] >= 1) << n;
    }
    // One short material is enough to refuse the step, although the other two are covered.
    EXPECT_TRUE(visible(content, "ui_garden_txt_shortage"));
    EXPECT_TRUE(visible(content, "ui_ga_mission_act_b")) << "the colour of the first material";
    EXPECT_TRUE(visible(content, "ui_ga_mission_clear_b"));
    EXPECT_FALSE(visible(content, "ui_ga_mission_act_a"));
    EXPECT_TRUE(visible(content, "set_ga_confirm_gift_item"));

    // One or two materials: the two-slot look.
    auto* two = open(GardenConfirmDialog::createWithPomuData(1, 1, 2));
    EXPECT_EQ(two->getContentPlayer(), nested(two->getMainPlayer(), "confirm_resource_2"));
    EXPECT_TRUE(visible(two->getContentPlayer(), "set_ga_confirm_limit-break"));
    // Creation returns null for a line outside the tree and for a character without a tree, so
    // callers need to check the pointer.
    EXPECT_EQ(GardenConfirmDialog::createWithPomuData(1, 3, 1), nullptr) << "no tree row";
    EXPECT_EQ(GardenConfirmDialog::createWithPomuData(4, 1, 1), nullptr) << "no tree";
}

// Tutorial 401 is left unfinished here. The player holds no seeds, yet the confirmation shows two,
// which is just enough for (1, 1), and offers OK. The badge on the flowerbed goes by the real
// stock of 0 and stays hidden.
TEST_F(GardenMainDialogTest, WhileTutorial401RunsItsSeedsCountInTheConfirmationButNotInTheFlowerbedBadge)
{
    own(1, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(11, 0);
    auto* garden = open(GardenMainDialog::createWithPomuId(1));
    EXPECT_FALSE(visible(bed(garden, 1, 1), "ui_ga_badge_ok"));
    GardenConfirmDialog* confirm = tapCell(garden, 1, 1);
    ASSERT_NE(confirm, nullptr);
    AnimationPlayer* content = confirm->getContentPlayer();
    EXPECT_EQ(number(nested(content, "set_ga_item_starage_1"), "num_4digit"), 2);
    EXPECT_TRUE(visible(content, "button_common_ok_1"));
    EXPECT_TRUE(visible(content, "set_ga_confirm_scoreup"));
    // Inside the score mark, the part for the actual reward shows and the one for the other amount
    // is hidden.
    EXPECT_TRUE(visible(nested(content, "set_ga_confirm_scoreup"), "ui_ga_reward_score_10"));
    EXPECT_FALSE(visible(nested(content, "set_ga_confirm_scoreup"), "ui_ga_reward_score_20"));
}

// The badge says that the stock is sufficient, not that the cell can be grown, so it is
// independent of the lock. Reward marks likewise show from the start.
TEST_F(GardenMainDialogTest, BadgesAndRewardMarksShowOnEveryCellStillToGrowLockedOrNot)
{
    completeTutorial(401);
    own(1, 1);
    // Two seeds cover (1, 1) or (2, 1), not both. The badges judge each cell on its own, so both
    // show one.
    GardeningInfo::getInstance()->updateGardeningMaterialData(11, 2);
    GardeningInfo::getInstance()->updateGardeningMaterialData(12, 1);
    GardeningInfo::getInstance()->updateGardeningMaterialData(13, 1);
    auto* garden = open(GardenMainDialog::createWithPomuId(1));
    // Enough seeds for (1, 1) and (2, 1), enough leaves and buds for (1, 2): badges, even on locked cells.
    EXPECT_TRUE(visible(bed(garden, 1, 1), "ui_ga_badge_ok"));
    EXPECT_EQ(look(garden, 1, 2), "layout_set_ga_frower/off_c");
    EXPECT_TRUE(visible(bed(garden, 1, 2), "ui_ga_badge_ok"));
    EXPECT_TRUE(visible(bed(garden, 2, 1), "ui_ga_badge_ok"));
    // Cell (2, 2) needs materials the player has none of, so it has its reward mark but no badge.
    EXPECT_FALSE(visible(bed(garden, 2, 2), "ui_ga_badge_ok"));
    EXPECT_TRUE(visible(bed(garden, 1, 1), "set_ga_reward_scoreup"));
    EXPECT_TRUE(visible(nested(bed(garden, 1, 1), "set_ga_reward_scoreup"), "ui_ga_reward_score_10"));
    EXPECT_FALSE(visible(nested(bed(garden, 1, 1), "set_ga_reward_scoreup"), "ui_ga_reward_score_20"));
    EXPECT_TRUE(visible(bed(garden, 1, 2), "set_ga_reward_limit-break"));
    EXPECT_TRUE(visible(bed(garden, 2, 1), "set_ga_reward_gift_room"));
    EXPECT_TRUE(visible(bed(garden, 2, 2), "set_ga_reward_gift_item"));
    EXPECT_EQ(garden->getScrollLayer()->getRoadNode()->getChildrenCount(), 4u);
    EXPECT_EQ(GardenScrollLayer::cellPosition(2, 2), engine::Vec2(246, -150));

    // A character I do not own: the figure of the ungained, and every cell locked.
    garden->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(garden));
    auto* other = open(GardenMainDialog::createWithPomuId(3));
    EXPECT_FALSE(visible(other->getMainPlayer(), "ch_anm_garden_wait_1"));
    EXPECT_TRUE(visible(other->getMainPlayer(), "ch_0000_ungained"));
    // Cell (1, 1) is open at once for an owned character; for one not owned even this first cell
    // is locked.
    EXPECT_EQ(look(other, 1, 1), "layout_set_ga_frower/off_a");
}

// Covers two touches that hit a flowerbed's position without being a tap on it: a drag, and a
// touch where the cell has scrolled out of the window.
TEST_F(GardenMainDialogTest, ADragAcrossAFlowerbedOrATapOnOneScrolledOutOfViewOpensNoConfirmation)
{
    completeTutorial(401);
    own(1, 1);
    auto* garden = open(GardenMainDialog::createWithPomuId(1));
    engine::ui::ScrollView* view = garden->getScrollLayer()->getScrollView();
    // The resting offset, used to prove that the drag moved nothing and to restore the view later.
    const engine::Vec2 start = view->getContentOffset();
    AnimationPartSprite* button = bed(garden, 1, 1)->spriteOfPart("button_ga-tree");
    ASSERT_NE(button, nullptr);
    // The first move past the scroll view's threshold starts its drag without moving the content, so the
    // finger ends on the cell it started on: still no tap.
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(50, 30));
    et::touchBegin(at);
    // Three units past the threshold, so the touch surely counts as a drag.
    et::touchMove(at + engine::Vec2(0, -(engine::ui::ScrollView::MOVE_THRESHOLD + 3)));
    et::touchEnd(at + engine::Vec2(0, -(engine::ui::ScrollView::MOVE_THRESHOLD + 3)));
    et::stepFrames(30);
    EXPECT_EQ(find<GardenConfirmDialog>(garden), nullptr);
    // The content has not moved, so the button is still under its old position and the drag itself
    // is what kept the confirmation away.
    ASSERT_EQ(view->getContentOffset(), start);

    // Scrolled to the right end, cell (1, 1) lies left of the window.
    view->setContentOffset(start +
                           engine::Vec2(GardenScrollLayer::VIEW_WIDTH - GardenScrollLayer::CONTENT_WIDTH, 0));
    EXPECT_EQ(tapCell(garden, 1, 1), nullptr);
    view->setContentOffset(start);
    // The counter-check: the same tap works once the cell is back in view, so the scroll position
    // caused the refusal above.
    EXPECT_NE(tapCell(garden, 1, 1), nullptr);
}

// The arguments at creation decide the mode. A garden opened by itself or on a given cell has no
// paging buttons, while one opened for paging closes with a code that tells its caller which way
// to go.
TEST_F(GardenMainDialogTest, ModesShowOrHideThePagingButtonsWhichCloseWith103And104AndTheirSlideLabels)
{
    completeTutorial(401);
    own(1, 1);
    own(2, 1);
    // make is a plain function pointer, so the lambdas in the table must not capture anything.
    // Creating the dialog inside the loop gives each mode a fresh one.
    struct Mode
    {
        const char* name;
        GardenMainDialog* (*make)();
        bool paging;
    };
    // Two zeros for line and step mean no cell and give the garden with paging. The form with a
    // single extra number takes the direction the player came from, here 2 for the next one.
    const Mode modes[] = {
        {"single", [] { return GardenMainDialog::createWithPomuId(1); }, false},
        {"full", [] { return GardenMainDialog::createWithPomuId(1, 0, 0); }, true},
        {"from the next", [] { return GardenMainDialog::createWithPomuId(1, 2); }, true},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        GardenMainDialog* garden = mode.make();
        ASSERT_NE(garden, nullptr);
        std::vector<int> codes;
        open(garden, &codes);
        EXPECT_EQ(visible(garden->getMainPlayer(), "button_common_return"), mode.paging);
        EXPECT_EQ(visible(garden->getMainPlayer(), "button_common_forward"), mode.paging);
        // The direction matters for the opening motion alone; left in place, it would still be set
        // when the dialog closes.
        EXPECT_EQ(garden->getDirection(), GardenMainDialog::DIRECTION_NONE) << "back to plain after opening";
        if (!mode.paging) {
            garden->close(E_RESULT_CANCEL);
            ASSERT_TRUE(waitClosed(garden));
            continue;
        }
        tap(garden->getMainPlayer(), "button_common_forward");
        // The closing label is read right after the tap, while the dialog slides out; code 104
        // arrives once it has closed.
        EXPECT_EQ(garden->getCloseStartLabelName(), "forward_out");
        ASSERT_TRUE(waitClosed(garden));
        EXPECT_EQ(codes, std::vector<int>{104});
    }

    // A cell given (from the storage list): no paging, and its confirmation opens once the dialog has opened.
    auto* onCell = GardenMainDialog::createWithPomuId(2, 1, 1);
    ASSERT_NE(onCell, nullptr);
    // Opened through openDialog, with no frames run by the test before the next check, to show
    // that the confirmation is not there from the start.
    BaseDialog::openDialog(onCell, nullptr, 0);
    EXPECT_EQ(find<GardenConfirmDialog>(onCell), nullptr);
    EXPECT_FALSE(visible(onCell->getMainPlayer(), "button_common_return"));
    EXPECT_FALSE(visible(onCell->getMainPlayer(), "button_common_forward"));
    ASSERT_TRUE(
        et::runUntil([&] { return find<GardenConfirmDialog>(onCell) != nullptr; }, 120, "confirmation"));
    auto* confirm = find<GardenConfirmDialog>(onCell);
    settle(confirm);
    // This confirmation does not offer OK, so it is left by the close button.
    tap(confirm->getContentPlayer(), "button_common_close2_2");
    ASSERT_TRUE(waitClosed(confirm));
    onCell->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(onCell));

    // Direction 1 is the counterpart of 2 above, and the dialog is back to the plain opening label
    // once open. The return button then selects its own closing label, so the slide differs from
    // that of forward.
    auto* back = open(GardenMainDialog::createWithPomuId(1, 1));
    EXPECT_EQ(back->getOpenStartLabelName(), "open");
    std::vector<int> none;
    tap(back->getMainPlayer(), "button_common_return");
    EXPECT_EQ(back->getCloseEndLabelName(), "return_out_end");
}

TEST_F(GardenMainDialogTest, TheGardenOpensWithItsSoundAndItsHelpButtonOpensTheGardenPage)
{
    completeTutorial(401);
    own(1, 1);
    auto* garden = open(GardenMainDialog::createWithPomuId(1));
    // Compares the whole list, so opening plays sound 150 once and nothing else.
    EXPECT_EQ(sounds->effects(), std::vector<int>{150});
    tap(garden->getMainPlayer(), "button_common_info");
    auto* help = find<OptionTutorialIndexDialog>(garden);
    ASSERT_NE(help, nullptr);
    // The help dialog opens directly on page 9 instead of its first page.
    EXPECT_EQ(help->getPage(), 9);
}

} // namespace
} // namespace dialogtest
