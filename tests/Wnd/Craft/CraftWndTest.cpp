// The craft map through the engine against the local game server: what it shows from the craft info reply
// (materials against needs, the crafts my stock allows, the crafts left to the next level, the remaining time),
// the craft press and its request, a refused craft, an ended event (12031), the team notice, the slot buttons,
// the join button and the rank-up.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Collection/CraftRankResultDialog.h"
#include "Dialog/Collection/CraftRewardGetListDialog.h"
#include "Dialog/Craft/CraftMemberListDialog.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"
#include "Dialog/Craft/CraftCheerListDialog.h"
#include "Dialog/Craft/CraftEntryDialog.h"
#include "Dialog/Craft/CraftRankupDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

using namespace crafttest;

/// A team at a level with its craft count, its own level counts and the crafts left to the next level.
struct LeftCase
{
    // The text given to SCOPED_TRACE, so a failing check names its row.
    const char* what;
    int level;
    // The count the scripted reply carries for the team. It is subtracted from the summed needs,
    // and the five-digit counter shows it unchanged.
    int teamCount;
    // A JSON fragment passed on to teamInfo as extra reply content. Empty means the reply has no
    // counts of its own, so the needs come from the master.
    const char* deliverables;
    // The expected count, floored at 0 and capped at the largest int, as the rows below show.
    int left;
    // True when the completion base should be shown in place of the normal base and its number.
    bool complete;
};

// Reads the map through its animation player: parts are found by name and their digits are
// compared with the scripted reply. The fixture supplies the server, the clock and the current map
// pointer.
class CraftWndTest : public CraftTest
{
  protected:
    static AnimationPlayer* mapOf(CraftWnd* map) { return map->getMapPlayer(); }
    /// The count the craft button shows.
    static int possibleShown(CraftWnd* map)
    {
        // The number sits inside the button's own nested player, not directly on the map player,
        // so it takes one more lookup than leftShown.
        return number(nested(mapOf(map), "button_craft_craft"), "num_set_right_craft_num_big_3__1");
    }
    /// The crafts left to the next level as the Japanese look shows them.
    static int leftShown(CraftWnd* map) { return number(mapOf(map), "num_set_right_num_4digit_7"); }
    /// The map opened on the team of the case, with 10 of each material.
    CraftWnd* openTeamAt(const LeftCase& c)
    {
        // The reply has to be scripted before the map opens, because opening sends the craft info
        // request.
        scriptCraftInfo(teamInfo(c.level, c.teamCount, 10, 10, 10, c.deliverables));
        return openCraft();
    }
    /// The press animation of the running craft on the map player, or null.
    static engine::Node* press(CraftWnd* map) { return mapOf(map)->getChildByTag(CraftWnd::PRESS_TAG); }
};

// Follows one craft from tap to refreshed counts. The order matters: the tap locks the map, the
// press animation plays, and the request goes out after that. The map is unlocked once the reply
// has been applied.
TEST_F(CraftWndTest, TheCraftButtonCountsCompleteSetsAndThePressEndsInTheCraftRequest)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 3, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLoadStatus(), CraftInfo::PLAY_STATUS_TEAM);
    EXPECT_EQ(mapOf(map)->getPlayAnimeName(), "map_craft/map_craft_2_play");
    EXPECT_EQ(intSent("/eventCraft/getCraftInfo", "dispStatus"), 0) << "the map opens on display status 0";
    EXPECT_EQ(possibleShown(map), 2) << "min(10 / 3, 4 / 2, 9 / 3)";
    ASSERT_NE(map->getCraftButton(), nullptr);
    EXPECT_TRUE(map->getCraftButton()->isEnabledButton());

    // The server performs the crafts: six, four and six materials are gone, the team counts two more.
    scriptCraftInfo(teamInfo(1, 5, 4, 0, 3));
    // Clears the earlier sounds, so that effect 157 can be credited to the tap.
    sounds->clear();
    tap(mapOf(map), "button_craft_craft");
    EXPECT_FALSE(map->isTapable()) << "untappable from the tap";
    EXPECT_FALSE(map->getCraftButton()->isEnabledButton());
    const std::vector<int> effects = sounds->effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), 157), effects.end());
    ASSERT_NE(press(map), nullptr);
    // The press animation carries its own copy of the craft count. It must show the 2 sets being
    // made, as the button did at the tap.
    EXPECT_EQ(number(nested(map->getPressAnimation(), "button_craft_act_craft_act_1"),
                     "num_set_right_craft_num_big_3__1"),
              2);
    // Hidden by hand so that the later visibility check proves something: if the map did not show
    // the button again, the part would stay hidden.
    mapOf(map)->setPartVisible("button_craft_craft", false);
    // The null check comes first because the predicate runs on each step, and the press animation
    // may be absent on some of them.
    ASSERT_TRUE(stepUntil([map] {
        return map->getPressAnimation() && map->getPressAnimation()->getFrameNo() >= CraftWnd::PRESS_BUTTON_FRAME;
    }));
    // One more frame gives the map time to act on the frame number just reached.
    et::stepFrames(1);
    EXPECT_TRUE(visible(mapOf(map), "button_craft_craft")) << "shown again from frame 56";
    // The single request so far is the one from opening. A second one here would mean the craft
    // was sent before its animation ended.
    EXPECT_EQ(server.requestCount("/eventCraft/getCraftInfo"), 1u) << "nothing sent while the animations play";
    EXPECT_FALSE(map->isTapable());

    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/eventCraft/getCraftInfo") == 2; }));
    // Opening, joining and crafting share one path and differ by dispStatus: 0 when the map opens,
    // 1 from the join button and 2 for a craft. The craft also sends how many sets to make, here
    // the 2 the button showed.
    EXPECT_EQ(intSent("/eventCraft/getCraftInfo", "dispStatus"), 2);
    EXPECT_EQ(intSent("/eventCraft/getCraftInfo", "craftCnt"), 2);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // Both the press and the deliverable nodes must be gone by the time taps are accepted; a
    // leftover would lie over the next craft.
    EXPECT_EQ(press(map), nullptr);
    EXPECT_EQ(mapOf(map)->getChildByTag(CraftWnd::DELIVERABLE_TAG), nullptr);
    // From 4, 0 and 3 held, the sets are min(4 / 3, 0 / 2, 3 / 3) = 0: one material at zero blocks
    // the craft whatever the others hold.
    EXPECT_EQ(possibleShown(map), 0) << "counted as the server counts";
    EXPECT_FALSE(map->getCraftButton()->isEnabledButton()) << "no complete set left";
    EXPECT_EQ(number(mapOf(map), "num_set_right_num_5digit_1"), 5) << "the team's count";
    // Level 1 needs 10 crafts and the count adds one, so 5 crafted leave 6.
    EXPECT_EQ(leftShown(map), 10 + 1 - 5);
}

// The header checks themselves are in the fixture's checkHeader. This test only brings the map
// into the state they read.
TEST_F(CraftWndTest, TheHeaderShowsMyCountsAndItsPlusButtonsOpenTheirShops)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 3, 10, 4, 9));
    ASSERT_NO_FATAL_FAILURE(holdHeaderCurrencies());
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    ASSERT_NO_FATAL_FAILURE(checkHeader(map));
}

TEST_F(CraftWndTest, MaterialsShowAgainstTheirNeedsAndTheCraftButtonCountsCompleteSets)
{
    struct Case
    {
        const char* what;
        int level;
        // Amounts of materials 1 to 3 in the reply, with index 0 for material 1.
        int held[3];
        // Complete sets expected. The button is enabled exactly when this is above 0.
        int possible;
        /// The part each material shows in: true the full one, false the short-of-need one.
        bool full[3];
        // The digits expected for each material. They differ from the held amount where the
        // four-digit display is full.
        int shown[3];
    };
    // The set count is the smallest of held / need, rounded down, and stops at 99: 1500 / 3, 1000
    // / 2 and 1500 / 3 each give 500, shown as 99. With 12000, 2 and 3 the results are 4000, 1 and
    // 1, so one set is possible while the first amount shows as 9999. Holding 2 against a need of
    // 3 gives 0.
    const Case cases[] = {
        {"10, 4 and 9 against 3, 2 and 3", 1, {10, 4, 9}, 2, {true, true, true}, {10, 4, 9}},
        {"500 complete sets", 1, {1500, 1000, 1500}, 99, {true, true, true}, {1500, 1000, 1500}},
        {"12000 covering its need", 1, {12000, 2, 3}, 1, {true, true, true}, {9999, 2, 3}},
        {"one short of need", 1, {2, 4, 9}, 0, {false, true, true}, {2, 4, 9}},
        {"a level without conditions needs nothing, so crafts nothing", 9, {10, 10, 10}, 0, {true, true, true},
         {10, 10, 10}},
    };
    ASSERT_NO_FATAL_FAILURE(startCraft());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The team count is 0 in these rows because only the materials and the level affect the
        // set count.
        scriptCraftInfo(teamInfo(c.level, 0, c.held[0], c.held[1], c.held[2]));
        CraftWnd* map = openCraft();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getPossibleCraftCnt(), c.possible);
        EXPECT_EQ(possibleShown(map), c.possible);
        EXPECT_EQ(map->getCraftButton()->isEnabledButton(), c.possible > 0);
        // Each material has two overlapping number parts, of which one is visible: the odd one
        // when the need is met and the even one when it is not. Material 1 uses parts 1 and 2,
        // material 3 uses 5 and 6. The need itself is in the three-digit part with the even
        // number.
        for (int item = 1; item <= 3; ++item) {
            const std::string fullPart = "num_set_right_num_4digit_" + std::to_string(2 * item - 1);
            const std::string shortPart = "num_set_right_num_4digit_" + std::to_string(2 * item);
            EXPECT_EQ(visible(mapOf(map), fullPart), c.full[item - 1]) << item;
            EXPECT_EQ(visible(mapOf(map), shortPart), !c.full[item - 1]) << item;
            EXPECT_EQ(number(mapOf(map), c.full[item - 1] ? fullPart : shortPart), c.shown[item - 1]) << item;
            EXPECT_EQ(number(mapOf(map), "num_set_right_num_3digit_" + std::to_string(2 * item)),
                      c.level <= 5 ? NEEDS[item - 1] : 0)
                << item;
            EXPECT_EQ(cellName(mapOf(map), "ui_item" + std::to_string(item)), "ui_item" + std::to_string(item));
        }
        // Each row opens a new map, so the old one has to be closed before the next reply is
        // scripted.
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

// Covers how the remaining crafts are derived: the needs of the levels up to the current one, plus
// one, minus the team's count, and not below zero.
TEST_F(CraftWndTest, TheCraftsLeftAddEveryLevelsNeedAndOneUntilTheTopLevel)
{
    // Level 2 sums 10 + 20 + 1 - 25 = 6. With 40 crafted the result would be -9, so 0 is shown.
    // When the team's own count for level 2 is 30, it replaces the 20: 10 + 30 + 1 - 25 = 16. At
    // level 5 the extra one is dropped, which leaves 150 - 140 = 10.
    const LeftCase cases[] = {
        {"level 2 with needs 10 and 20 and 25 crafted", 2, 25, "", 6, false},
        {"more crafted than needed", 2, 40, "", 0, false},
        {"my team's own count of level 2 wins over the master", 2, 25,
         R"("craftDeliverablesList":[{"deliverablesLv":2,"craftCount":30}])", 16, false},
        {"the top level adds nothing", 5, 140, "", 10, true},
    };
    ASSERT_NO_FATAL_FAILURE(startCraft());
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.what);
        CraftWnd* map = openTeamAt(c);
        ASSERT_NE(map, nullptr);
        AnimationPlayer* menu = mapOf(map);
        EXPECT_EQ(map->getShownLeftCount(), c.left);
        EXPECT_EQ(visible(menu, "ui_craft_play_countbase_complete_every"), c.complete);
        EXPECT_EQ(visible(menu, "ui_craft_play_countbase"), !c.complete);
        EXPECT_EQ(visible(menu, "num_set_right_num_4digit_7"), !c.complete);
        EXPECT_FALSE(visible(menu, "num_set_right_num_4digit_8")) << "the English look";
        // At the top level the number part is hidden, so its digits are not read;
        // getShownLeftCount still covers the value.
        if (!c.complete) {
            EXPECT_EQ(leftShown(map), c.left);
        }
        EXPECT_EQ(number(menu, "num_set_right_num_5digit_1"), c.teamCount);
        EXPECT_EQ(cellName(menu, "ui_deliverables_dummy_1"), "ui_craft_cr" + std::to_string(c.level));
        EXPECT_EQ(label(menu, "ui_systemfont_name"), "Deliverable " + std::to_string(c.level));
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

// Extreme values from the server must neither overflow the sum nor make the level loop run past
// the table.
TEST_F(CraftWndTest, ALevelOrCraftCountsPastWhatTheTablesHoldStillBuildTheMap)
{
    // Two counts of 2147483647 and the extra one exceed an int, so the result is held at
    // 2147483647. For the level far past the top the sum is 150 + 1 - 25 = 126.
    const LeftCase cases[] = {
        {"my team's counts whose sum passes the int range", 2, 0,
         R"("craftDeliverablesList":[{"deliverablesLv":1,"craftCount":2147483647},)"
         R"({"deliverablesLv":2,"craftCount":2147483647}])",
         2147483647, false},
        // Every level's need of the master (150) and one more: no level past the top adds to it.
        {"a level far past the top", 2147483647, 25, "", 126, false},
    };
    ASSERT_NO_FATAL_FAILURE(startCraft());
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.what);
        CraftWnd* map = openTeamAt(c);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getShownLeftCount(), c.left);
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

// A failed craft must undo the lock and the animation that the tap started, without taking any
// value from the refused reply.
TEST_F(CraftWndTest, ARefusedCraftLeavesTheMapTappableWithTheCountsTheServerHolds)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 3, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    // The refusal carries a team count of 99 on purpose. If the map read the body in spite of
    // result code 12345, the counter would show 99 instead of 3.
    server.on("/eventCraft/getCraftInfo", pomuserver::Reply(R"({"teamCraftCount":99})", 12345));
    tap(mapOf(map), "button_craft_craft");
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/eventCraft/getCraftInfo") == 2; }));
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); })) << "the map takes taps again";
    EXPECT_EQ(press(map), nullptr);
    EXPECT_EQ(map->getPressAnimation(), nullptr);
    // The 2 sets are still held, so the button has to come back enabled and not merely visible.
    EXPECT_TRUE(map->getCraftButton()->isEnabledButton());
    EXPECT_EQ(possibleShown(map), 2) << "nothing was crafted";
    EXPECT_EQ(number(mapOf(map), "num_set_right_num_5digit_1"), 3) << "the refusal carries nothing";
    ASSERT_NE(message(), nullptr) << "the player is told";
    EXPECT_NE(message()->getMessage().find("12345"), std::string::npos);
    // The error dialog is closed before the second craft, so that the tap meets the map with
    // nothing in front of it.
    EXPECT_TRUE(closeErrorDialog());
    ASSERT_TRUE(stepUntil([this] { return message() == nullptr; }));
    EXPECT_EQ(closeCodes.size(), 0u) << "the map stays";
    EXPECT_NE(map->getParent(), nullptr);

    // The next tap crafts again.
    scriptCraftInfo(teamInfo(1, 5, 4, 0, 3));
    tap(mapOf(map), "button_craft_craft");
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/eventCraft/getCraftInfo") == 3; }));
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_EQ(possibleShown(map), 0);
}

// The same result code must be handled alike whichever request receives it: the end dialog instead
// of an error message, then a close that asks for a reload.
TEST_F(CraftWndTest, AnEndedEventOnAnyCraftRequestShowsTheEndAndReloadsTheMap)
{
    struct Case
    {
        const char* what;
        const char* button;
        // The request that is answered with the ended-event code.
        const char* path;
    };
    const Case cases[] = {
        {"the craft", "button_craft_craft", "/eventCraft/getCraftInfo"},
        {"the cheer list's members", "button_craft_cheer", "/eventCraft/getCraftHelpInfo"},
    };
    ASSERT_NO_FATAL_FAILURE(startCraft());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The codes gather in a list shared by the rows, and front() is checked below, so the
        // previous row's code has to go.
        closeCodes.clear();
        scriptCraftInfo(teamInfo(1, 3, 10, 4, 9));
        CraftWnd* map = openCraft();
        ASSERT_NE(map, nullptr);
        // Scripted after the map has opened, because the craft row uses the same path as the
        // opening request and would otherwise end the event too early.
        server.on(c.path, pomuserver::Reply("{}", HttpInfo::RESULT_CODE_RELOAD_CRAFT_MAP));
        // Keeps the map alive through its own close, while the dialog and the callback still refer
        // to it.
        engine::RefPtr<CraftWnd> held(map);
        tap(mapOf(map), c.button);
        EventEndDialog* ended = waitFront<EventEndDialog>(map);
        ASSERT_NE(ended, nullptr);
        EXPECT_EQ(message(), nullptr) << "no server error";
        answer(ended, E_RESULT_OK);
        ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
        EXPECT_EQ(closeCodes.front(), CraftWnd::CLOSE_RELOAD);
        // The map has closed itself, so the fixture's pointer is cleared before the next row opens
        // another one.
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }
}

// The ended-event code here meets a map that has not been built. The close code therefore differs
// from the test above: normal map instead of reload.
TEST_F(CraftWndTest, AnOpeningReplyOfAnEndedEventLeadsBackToTheNormalMap)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    server.on("/eventCraft/getCraftInfo", pomuserver::Reply("{}", HttpInfo::RESULT_CODE_RELOAD_CRAFT_MAP));
    // The map never opens: it is shown as the map scene shows it.
    CraftWnd* map = CraftWnd::createWithCode(static_cast<ECreateCode>(5));
    ASSERT_NE(map, nullptr);
    engine::RefPtr<CraftWnd> held(map);
    wnd = map;
    sceneLayer->addChild(map, 0);
    // The callback records the close code, which is how the test learns where the map wants to
    // lead.
    map->open([this](EResultCode code) { closeCodes.push_back(code); });
    EventEndDialog* ended = waitFront<EventEndDialog>(map);
    ASSERT_NE(ended, nullptr);
    EXPECT_FALSE(map->isBuilt());
    answer(ended, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes.front(), CraftWnd::CLOSE_NORMAL_MAP) << "a map never built cannot build itself again";
    wnd = nullptr;
}

// Moves the clock relative to the event's end and checks the three forms of the mission button: a
// text in days, a running countdown, and the end mark.
TEST_F(CraftWndTest, TheMissionButtonCountsTheEventDownAndTheEndDisablesTheEventsButtons)
{
    struct Case
    {
        const char* what;
        // Milliseconds from the moved clock to the event's end; 0 already counts as ended.
        int64_t endsIn;
        std::string days;
        // Hours, minutes and seconds as one number of two digits each, or -1 when the countdown
        // should be hidden.
        int countdown;
        bool ended;
    };
    // Three days and 5 seconds show as 3 days, so the rest is dropped. Under a day, 2 hours, 3
    // minutes and 4 seconds become 2 * 10000 + 3 * 100 + 4 = 20304.
    const Case cases[] = {
        {"three days", 3 * DAY_MS + 5000, "3 days left", -1, false},
        {"under a day", 2 * 3'600'000 + 3 * 60'000 + 4'000, "", 20304, false},
        {"exactly now", 0, "", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row moved the clock to near its event's end, so each row starts again from
        // the same time.
        clock = NOW;
        ASSERT_NO_FATAL_FAILURE(startCraft(DAY_MS * 4));
        scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
        CraftWnd* map = openCraft();
        ASSERT_NE(map, nullptr);
        // The clock moves while the map is open, so the map has to notice the change in its frame
        // updates and not just when it is built.
        clock = map->getEndTime() - c.endsIn;
        et::stepFrames(2);
        AnimationPlayer* mission = nested(nested(mapOf(map), "anm_button_craft_mission_act"), "button_craft_mission");
        ASSERT_NE(map->getMissionTimeCell(), nullptr);
        EXPECT_EQ(map->getRemainingDaysText(), c.days);
        EXPECT_EQ(map->getMissionTimeCell()->isVisible(), c.countdown >= 0);
        if (c.countdown >= 0) {
            EXPECT_EQ(map->getMissionTimeCell()->getTargetNumber(), c.countdown);
        }
        EXPECT_EQ(visible(mission, "ui_txt_event_end"), c.ended);
        for (const char* button : {"button_craft_stage", "button_craft_craft", "button_craft_trade", "button_craft_cheer"})
            EXPECT_EQ(enabled(mapOf(map), button), !c.ended) << button;
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

// The reply lists crafters by id, and their names come from the team list. Of A-1, P-1 and X-9, my
// own id is dropped, which leaves two rows; X-9 is not in the team, so its row stays but has an
// empty name.
TEST_F(CraftWndTest, TheTeamNoticeNamesTheOtherMembersWhoCrafted)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    scriptCraftInfo(teamInfo(1, 0, 10, 4, 9,
                             R"("craftTeamPlayerList":[)" + memberRow("A-1", "Aki") + "," + memberRow(ME, "me") +
                                 R"(],"craftMessagePlayerList":[{"playerId":"A-1"},{"playerId":"P-1"},{"playerId":"X-9"}])"));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    AnimationPlayer* notice = nullptr;
    // The notice has no getter used here, so it is found among the map player's children by the
    // prefix of its animation name. The rest of that name gives the number of rows.
    for (engine::Node* child : mapOf(map)->getChildren())
        if (auto* player = dynamic_cast<AnimationPlayer*>(child);
            player && player->getPlayAnimeName().rfind("anm_craft_notice_play/", 0) == 0)
            notice = player;
    ASSERT_NE(notice, nullptr);
    // The notice leaves its parent once played, and the wait below still reads it afterwards, so a
    // reference has to be held.
    engine::RefPtr<AnimationPlayer> held(notice);
    EXPECT_EQ(notice->getPlayAnimeName(), "anm_craft_notice_play/notice_play_2") << "mine left out";
    EXPECT_EQ(label(nested(notice, "set_craft_notice_play_1"), "ui_systemfont_announce"), "Aki");
    EXPECT_EQ(label(nested(notice, "set_craft_notice_play_2"), "ui_systemfont_announce"), "")
        << "no member of that id";
    ASSERT_TRUE(stepUntil([notice] { return notice->getParent() == nullptr; })) << "gone once played";
}

// The chosen slot lives in CraftInfo, not in the map. A new map has to show the stored one, and a
// tap has to write it back.
TEST_F(CraftWndTest, TheSlotButtonsChooseTheMaterialOfTheNextStage)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    // Set before opening, so that the active button proves the map read the stored slot.
    CraftInfo::getInstance()->setGimmickSlotPos(2);
    scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    // Slot positions count from 0 at the left, while materials count from 1: slot 1 is the centre
    // button and shows material 2.
    const char* slots[] = {"button_craft_gimmick_left", "button_craft_gimmick_center", "button_craft_gimmick_right"};
    const auto active = [&](int slot) { return mapOf(map)->spriteOfPart(slots[slot])->buttonActive; };
    EXPECT_TRUE(active(2)) << "the stored slot";
    EXPECT_EQ(cellName(nested(mapOf(map), slots[1]), "normal_1"), "ui_selectitem_2");
    tap(mapOf(map), slots[1]);
    EXPECT_EQ(CraftInfo::getInstance()->getGimmickSlotPos(), 1);
    EXPECT_EQ(CraftInfo::getInstance()->getGimmickIdFromSlotPos(), 3002) << "material 2's gimmick";
    EXPECT_TRUE(active(1));
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(2));
}

// Joining takes two steps: the button sends a request whose reply brings the team id, then the
// entry dialog's OK closes the map with a rebuild code, since the layout before joining lacks the
// team's parts.
TEST_F(CraftWndTest, BeforeJoiningTheJoinButtonAsksTheServerAndTheEntryBuildsTheMapAgain)
{
    ASSERT_NO_FATAL_FAILURE(startCraft());
    // A team id of 0 in a running event means no team, which selects the layout without a craft
    // button.
    scriptCraftInfo(R"("dispStatus":0,"teamId":0,"deliverablesLevel":1)");
    CraftWnd* map = openCraft();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLoadStatus(), CraftInfo::PLAY_STATUS_NO_TEAM);
    EXPECT_EQ(mapOf(map)->getPlayAnimeName(), "map_craft/map_craft_1_before");
    EXPECT_EQ(map->getCraftButton(), nullptr);
    EXPECT_FALSE(enabled(nested(mapOf(map), "anm_button_craft_mission_act"), "button_craft_mission"))
        << "no missions before joining";
    // The reply to the join request has to be in place before the tap, and its team id 7 must
    // reach CraftInfo.
    scriptCraftInfo(R"("dispStatus":1,"teamId":7,"deliverablesLevel":1)");
    tap(mapOf(map), "button_craft_join");
    CraftEntryDialog* entry = waitFront<CraftEntryDialog>(map);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(intSent("/eventCraft/getCraftInfo", "dispStatus"), 1);
    EXPECT_EQ(CraftInfo::getInstance()->getTeamId(), 7);
    tap(nested(entry->getMainPlayer(), "dlg_craft_dlg_craft_entry_1"), "button_common_ok_1");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes.front(), CraftWnd::CLOSE_REBUILD);
    wnd = nullptr;
}

// Two dialogs follow one another: the rank-up comes first, and the ranking reward appears after
// its close.
TEST_F(CraftWndTest, ALevelUpOpensTheRankUpWhoseCloseRefreshesTheMapAndShowsMyRankingReward)
{
    // The event ended a minute ago, which puts the map in the aggregate state where ranking
    // rewards are due.
    ASSERT_NO_FATAL_FAILURE(startCraft(-60'000));
    // The previous level 1 against the current level 2 triggers the rank-up. For material 2 my own
    // row has rank 4, which the reward dialog must pick over the first row. Of the two rewards,
    // the one of type 1 belongs to the level-up.
    scriptCraftInfo(teamInfo(2, 12, 10, 4, 9,
                             R"("preDeliverablesLevel":1,"craftRankingList":[{"craftItemId":2,"craftItemCountRankingList":)"
                             R"([{"playerId":"A-1","rank":1,"amount":50},{"playerId":"P-1","rank":4,"amount":20}]}],)"
                             R"("craftGetRewardList":[{"rewardType":1,"commodityId":511,"paramId":0,"amount":300},)"
                             R"({"rewardType":2,"commodityId":512,"paramId":0,"amount":5}])"));
    // The rank-up opens with the map: the map waits for it.
    CraftWnd* map = openWnd(CraftWnd::createWithCode(static_cast<ECreateCode>(5)));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLoadStatus(), CraftInfo::PLAY_STATUS_AGGREGATE);
    CraftRankupDialog* rankUp = waitFront<CraftRankupDialog>(map);
    ASSERT_NE(rankUp, nullptr);
    EXPECT_EQ(cellName(rankUp->getMainPlayer(), "ui_ev000_cr1"), "ui_craft_cr1");
    EXPECT_EQ(cellName(rankUp->getMainPlayer(), "ui_ev000_cr2"), "ui_craft_cr2");
    ASSERT_EQ(CraftRankupDialog::getRewardList().size(), 1u) << "the level-up's rewards only";
    EXPECT_EQ(CraftRankupDialog::getRewardList().front().getAmount(), 300);
    answer(rankUp, E_RESULT_OK);
    // The reward list is static and outlives the dialog, so it has to be emptied on close or the
    // next rank-up would show old rewards.
    EXPECT_TRUE(CraftRankupDialog::getRewardList().empty());
    CraftRewardGetListDialog* reward = waitFront<CraftRewardGetListDialog>(map);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getCraftItemId(), 2);
    EXPECT_EQ(reward->getRank(), 4);
}

// The layout follows from three inputs: whether an event exists, whether its end has passed, and
// the team id. The scripted dispStatus stays 0 throughout, so it is not what selects the layout.
TEST_F(CraftWndTest, EachPlayStatusShowsItsLayoutAndItsButtonsOpenTheirDialogs)
{
    struct Case
    {
        const char* what;
        // Milliseconds to the event's end, negative once it is over. Unused in the row without an
        // event.
        int64_t endsIn;
        bool event;
        int teamId;
        int status;
        const char* menu;
        /// The button tapped (on the map player, or the footer's) and the dialog in front after it, empty for
        /// none.
        const char* button;
        // Chooses the player that is tapped, as the footer's buttons are not on the map player.
        bool footer;
        // Returns the expected dialog if it is in front, or null, so it can serve as the condition
        // of a wait.
        std::function<BaseDialog*(CraftWnd*)> shown;
    };
    // Turns a typed null pointer into a lookup for that dialog type. The pointer's value is not
    // used, only its type, which lets each row name its dialog without a function of its own.
    const auto frontOf = [](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return [](CraftWnd* map) -> BaseDialog* { return front<T>(map); };
    };
    const Case cases[] = {
        {"no craft event: the ranking does nothing", DAY_MS, false, 0, 0, "map_craft/map_craft_1_before",
         "button_footer_craft", true, [](CraftWnd*) -> BaseDialog* { return nullptr; }},
        {"in a team: the help page", DAY_MS, true, 7, 2, "map_craft/map_craft_2_play", "button_common_info_1", false,
         frontOf(static_cast<CraftTutorialPageDialog*>(nullptr))},
        {"after the event: the members", -60'000, true, 7, 3, "map_craft/map_craft_3_end", "button_craft_member", false,
         frontOf(static_cast<CraftMemberListDialog*>(nullptr))},
        {"after the event: the rank result", -60'000, true, 7, 3, "map_craft/map_craft_3_end", "button_footer_craft",
         true, frontOf(static_cast<CraftRankResultDialog*>(nullptr))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty event list removes the event of the previous row; rows with an event add theirs
        // again below.
        ASSERT_NO_FATAL_FAILURE(replyPlayerEventInfo(R"({"eventList":[]})"));
        if (c.event) {
            // The 42 is the point count that the layout after the event shows in place of the
            // team's 15 crafts.
            ASSERT_NO_FATAL_FAILURE(startCraft(c.endsIn, 42, 0));
        }
        scriptCraftInfo(R"("dispStatus":0,"teamId":)" + std::to_string(c.teamId) +
                        R"(,"deliverablesLevel":2,"teamCraftCount":15,)" + itemsJson(10, 4, 9));
        CraftWnd* map = openCraft();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getLoadStatus(), c.status);
        EXPECT_EQ(map->getEventId(), c.event ? CRAFT_EVENT : CraftWnd::NO_EVENT_ID);
        EXPECT_EQ(mapOf(map)->getPlayAnimeName(), c.menu);
        EXPECT_EQ(visible(mapOf(map), "num_set_right_num_5digit_1"), c.status >= 2);
        if (c.status == 3) {
            EXPECT_EQ(number(mapOf(map), "num_set_right_num_5digit_1"), 42) << "the points of counter 19";
            EXPECT_FALSE(visible(mapOf(map), "num_set_right_num_4digit_1")) << "no materials after the event";
        }
        tap(c.footer ? map->getFooterPlayer() : mapOf(map), c.button);
        // A dialog that must not open cannot be waited for, so a few frames pass before its
        // absence is checked. The other rows go on waiting below.
        et::stepFrames(3);
        if (c.status == 0) {
            EXPECT_EQ(pomutest::openDialogIn<BaseDialog>(map), nullptr);
            EXPECT_TRUE(map->isTapable());
        } else {
            EXPECT_TRUE(stepUntil([&] { return c.shown(map) != nullptr; }));
        }
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

} // namespace
