/*
 * Drives the event mission dialog against a local server that supplies progress and answers
 * claims, with master data giving the missions and rewards. The path under test runs from the
 * progress reply to the displayed rows, from a tap to the claim request, and from its reply to
 * coins, clovers and received marks. Event end, kind and last map type are held in shared objects
 * and read when the dialog opens, so a test sets them beforehand. A test that opens the dialog
 * twice waits for the first one to close.
 */
#include "Dialog/MissionDialogFixture.h"

#include "Core/TutorialManager.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Data/TutorialInfo.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/MapInfo.h"
#include "Dialog/Banner/BannerEventDialog.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "Dialog/Event/AllAreaMissionEventDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "support/DialogAnswer.h"
#include "support/SugorokuProject.h"

namespace dialogtest {
namespace {

// Event "ev" (kind 4), its mission group 1 open. Notices 101 (target 1, 100 coins) and 102 (5, a clover);
// list group 10: 201 (1, 50 coins), 202 (3, a clover), 203 (5, item 301); group 20: 301 (1, 5 rubies); group
// 30: 309, the count of completions (type 9100, target 2, 10 coins).
const char* const EVENT_MASTER = R"({
"MastTutorial":[{"tutorialId":201,"type":0,"trigger":1,"stage":0,"nextId":0}],
"MastEventAllAreaMissionGroupOpen":[{"eventId":"ev","eventSubId":1,"eventAllAreaMissionGroup":1}],
"MastEventAllAreaMission":[
 {"eventAllAreaMissionId":101,"eventAllAreaMissionGroup":1,"missionText":"Notice A","missionType":1,"missionGroupId":0,"notice":1,"count":1,"rewardCommodityId":511,"rewardParamId":0,"rewardAmount":100},
 {"eventAllAreaMissionId":102,"eventAllAreaMissionGroup":1,"missionText":"Notice B","missionType":1,"missionGroupId":0,"notice":1,"count":5,"rewardCommodityId":101,"rewardParamId":0,"rewardAmount":1},
 {"eventAllAreaMissionId":201,"eventAllAreaMissionGroup":1,"missionText":"Step 1","missionType":1,"missionGroupId":10,"notice":0,"count":1,"rewardCommodityId":511,"rewardParamId":0,"rewardAmount":50},
 {"eventAllAreaMissionId":202,"eventAllAreaMissionGroup":1,"missionText":"Step 2","missionType":1,"missionGroupId":10,"notice":0,"count":3,"rewardCommodityId":101,"rewardParamId":0,"rewardAmount":1},
 {"eventAllAreaMissionId":203,"eventAllAreaMissionGroup":1,"missionText":"Step 3","missionType":1,"missionGroupId":10,"notice":0,"count":5,"rewardCommodityId":301,"rewardParamId":0,"rewardAmount":1},
 {"eventAllAreaMissionId":301,"eventAllAreaMissionGroup":1,"missionText":"Rubies","missionType":1,"missionGroupId":20,"notice":0,"count":1,"rewardCommodityId":502,"rewardParamId":0,"rewardAmount":5},
 {"eventAllAreaMissionId":309,"eventAllAreaMissionGroup":1,"missionText":"All","missionType":9100,"missionGroupId":30,"notice":0,"count":2,"rewardCommodityId":511,"rewardParamId":0,"rewardAmount":10}
]
})";

// Missions 101, 201, 202, 301 and 309 have reached their targets and 102 and 203 have not; no
// reward is received yet. Claims and failed marks in the tests follow from this split.
const char* const PROGRESS = R"({"eventAllAreaMissionProgress":[
 {"eventAllAreaMissionId":101,"currentCount":1,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":102,"currentCount":0,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":201,"currentCount":1,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":202,"currentCount":3,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":203,"currentCount":0,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":301,"currentCount":1,"isReceivedReward":0,"isJustAchieved":0},
 {"eventAllAreaMissionId":309,"currentCount":2,"isReceivedReward":0,"isJustAchieved":0}]})";

// Opens the dialog for event "ev" with a known progress and reads it back through its rows. The
// result codes are kept in a member, so their storage outlasts the call that opens the dialog.
class AllAreaMissionEventDialogTest : public MissionDialogTest
{
  protected:
    static constexpr int EVENT_TYPE = 4;

    void SetUp() override
    {
        MissionDialogTest::SetUp();
        // The missions are loaded before the event is set and before a dialog asks for progress,
        // since the reply holds just ids and counts, without texts, targets or rewards.
        loadMaster(EVENT_MASTER);
        setEvent(NOW + datatest::DAY_MS);
        server.on("/player/getEventAllAreaMissionProgress", pomuserver::Reply(PROGRESS));
        // The claim reply is empty, so the amounts credited in the tests have to come from the
        // master data.
        server.on("/event/allAreaMissionGetReward", pomuserver::Reply("{}"));
        // Starting from zero makes the totals after a claim equal to the rewards themselves.
        me()->setCoin(0);
        me()->setClover(0);
    }
    // The event always starts a day before NOW, so the end alone decides whether it is running or
    // over. Calling this again replaces the list held by EventInfo.
    static void setEvent(int64_t end, int type = EVENT_TYPE)
    {
        rapidjson::Document events;
        events.Parse(datatest::eventList({datatest::eventElement("ev", 1, type, NOW - datatest::DAY_MS, end)}).c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    }
    AllAreaMissionEventDialog* openList(int type = EVENT_TYPE)
    {
        auto* dialog = open(AllAreaMissionEventDialog::createWithEventId("ev", type), &codes);
        // The rows depend on the progress reply, so the dialog is handed back after it has
        // arrived. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
        // value; callers check the pointer for null themselves.
        EXPECT_TRUE(waitForReply("/player/getEventAllAreaMissionProgress"));
        return dialog;
    }
    /// The shown rows as (id, look); 0 for the complete row.
    static std::vector<std::pair<int, int>> shown()
    {
        // A null entry in the display list stands for the complete row and becomes (0, -1), a pair
        // no real mission gives.
        std::vector<std::pair<int, int>> out;
        for (const MissionData* mission : AllAreaMissionEventDialog::getDisplayList())
            out.emplace_back(mission ? mission->getAllAreaMissionId() : 0, mission ? mission->getCellType() : -1);
        return out;
    }
    // This is the nested layout used by kinds 4 and 9. Kind 6 has its buttons under a name ending
    // in 2, so its test looks that one up directly.
    static AnimationPlayer* layout(AllAreaMissionEventDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), "dlg_mission_event_dlg_mission__1");
    }

    std::vector<int> codes;
};

TEST_F(AllAreaMissionEventDialogTest, NoticesComeFirstLastOneFirstAndGroupsOpenAndClose)
{
    auto* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), "anm_dlg_mission_event/dlg_mission_event");
    // Notices come in reverse order, 102 before 101. Group 10 is folded into its first mission
    // with look 2, and the groups of one mission appear plain with look 0.
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{{102, 1}, {101, 1}, {201, 2}, {301, 0}, {309, 0}}));
    EXPECT_EQ(row(dialog, 0)->getPlayAnimeName(), "set_mission/set_mission_attention");
    EXPECT_EQ(row(dialog, 2)->getPlayAnimeName(), "set_mission/set_mission_storage_closed");
    EXPECT_TRUE(visible(layout(dialog), "button_all_get_all")) << "something to claim";
    // Row 1 is mission 101, with one of one reached.
    EXPECT_EQ(label(row(dialog, 1), "ui_systemfont_3"), "1/1");

    // Row 2 is the head of group 10. Opening it changes its look from 2 to 4 and puts 202 and 203
    // behind it with look 3, so five rows become seven.
    tapRow(dialog, 2, "button_mission_arrow_open_1");
    EXPECT_EQ(shown(), (std::vector<std::pair<int, int>>{
                           {102, 1}, {101, 1}, {201, 4}, {202, 3}, {203, 3}, {301, 0}, {309, 0}}));
    // The head keeps its index when the group opens, so the same row closes it again and the list
    // returns to five.
    tapRow(dialog, 2, "button_mission_arrow_close_1");
    EXPECT_EQ(shown().size(), 5u);
}

TEST_F(AllAreaMissionEventDialogTest, ClaimAllWalksTheNoticesThenTheGroupsAndCountsCompletionsButTheClosingMissions)
{
    auto* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    tap(layout(dialog), "button_all_get_all");
    // Claiming all asks first; the request goes out after this confirmation.
    pomutest::answerDialog(pomutest::frontDialog<GiftAskGetAllDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(waitForReply("/event/allAreaMissionGetReward"));
    // 102 and 203 are missing because their targets are not reached. The order is that of the
    // walk: the notice 101, then group 10, then group 30.
    EXPECT_EQ(sentIds("/event/allAreaMissionGetReward", "eventAllAreaMissionIdList"),
              (std::vector<int>{101, 201, 202, 309})) << "the rubies of 301 are not batch-claimable";
    EXPECT_EQ(lastBody("/event/allAreaMissionGetReward")["eventId"].GetString(), std::string("ev"));
    // 100 from 101, 50 from 201 and 10 from 309 make 160 coins; the clover comes from 202.
    EXPECT_EQ(me()->getCoin(), 160);
    EXPECT_EQ(me()->getClover(), 1);
    EventInfo* events = EventInfo::getInstance();
    EXPECT_EQ(events->getEventAllAreaMissionData(202)->getIsReceivedReward(), 1);
    // The count was 2 and grows by one each for 101, 201 and 202, which gives 5.
    EXPECT_EQ(events->getEventAllAreaMissionData(309)->getCurrentCount(), 5)
        << "three completions of the group; the closing mission itself does not count";
    auto* list = pomutest::frontDialog<RewardGetListDialog>(dialog);
    ASSERT_NE(list, nullptr);
    // Four claimed rewards shrink to two rows, since the three coin rewards share commodity 511
    // and param 0.
    ASSERT_EQ(list->getRows().size(), 2u) << "merged by commodity and param";
    EXPECT_EQ(list->getRows()[0].getAmount(), 160);
    // The done mark on row 1, mission 101, shows that the list behind the reward dialog was
    // redrawn.
    EXPECT_TRUE(visible(row(dialog, 1), "ui_mission_img_done"));
    pomutest::answerDialog(list, E_RESULT_OK);
    // Once the reward list is answered, the dialog has to accept taps again for the single claim
    // below.
    EXPECT_TRUE(dialog->isTapable());

    // A single claim after the event's end: the event-over notice, nothing applied.
    server.on("/event/allAreaMissionGetReward", pomuserver::Reply("{}", AllAreaMissionEventDialog::RESULT_EVENT_OVER));
    // The balance is noted so that a refused claim can be shown to add nothing.
    const int coins = me()->getCoin();
    // With group 10 still folded, row 3 is mission 301. It can be claimed alone although the batch
    // leaves it out.
    tapRow(dialog, 3, "button_all_get_1");
    // The 2 asks for the second request on this path, as the batch claim already made the first.
    ASSERT_TRUE(waitForReply("/event/allAreaMissionGetReward", 2));
    EXPECT_EQ(sentIds("/event/allAreaMissionGetReward", "eventAllAreaMissionIdList"), std::vector<int>{301});
    EXPECT_NE(pomutest::frontDialog<EventEndDialog>(dialog), nullptr);
    EXPECT_EQ(events->getEventAllAreaMissionData(301)->getIsReceivedReward(), 0);
    EXPECT_EQ(me()->getCoin(), coins);
}

TEST_F(AllAreaMissionEventDialogTest, AfterTheEndOpenMissionsShowFailedAndAllReceivedShowsTheCompleteRow)
{
    // The event ended an hour ago, so the progress stays the same and just the time differs from
    // the other tests.
    setEvent(NOW - datatest::HOUR_MS);
    auto* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(AllAreaMissionEventDialog::isEventEnded());
    // Being over is not enough for the failed mark: 102 stands at 0 of 5 and gets it, while 101
    // reached its target and does not, even with its reward still unclaimed.
    EXPECT_TRUE(visible(row(dialog, 0), "ui_mission_img_failed")) << "102 was not achieved in time";
    EXPECT_FALSE(visible(row(dialog, 1), "ui_mission_img_failed"));
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));

    std::string all = PROGRESS;
    // The searched text is 20 characters long and so is its replacement. A replaced spot no longer
    // matches, so searching from the start each time still comes to an end.
    for (size_t at = all.find("\"isReceivedReward\":0"); at != std::string::npos; at = all.find("\"isReceivedReward\":0"))
        all.replace(at, 20, "\"isReceivedReward\":1");
    server.on("/player/getEventAllAreaMissionProgress", pomuserver::Reply(all));
    // Without clearing the records, the wait in openList would be met by the request of the first
    // opening, before the new progress has arrived.
    server.clearRecords();
    dialog = openList();
    ASSERT_NE(dialog, nullptr);
    // Calling front on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front().first, 0) << "the complete row on top";
    EXPECT_EQ(row(dialog, 0)->getPlayAnimeName(), "set_mission_complete/set_mission_complete");
    EXPECT_FALSE(visible(layout(dialog), "button_all_get_all")) << "nothing to claim";
}

TEST_F(AllAreaMissionEventDialogTest, TheMissionEventOfKindSixHasItsLookAndStartsItsTutorialOnce)
{
    constexpr int KIND = AllAreaMissionEventDialog::EVENT_TYPE_MISSION;
    // The event's kind in the holder and the kind handed to the dialog are kept the same.
    setEvent(NOW + datatest::DAY_MS, KIND);
    auto* dialog = openList(KIND);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), "anm_dlg_mission_event/dlg_mission_kimagure");
    // The claim button of this kind sits in the second nested layout, so the layout helper would
    // look in the wrong place.
    EXPECT_TRUE(visible(nested(dialog->getMainPlayer(), "dlg_mission_event_dlg_mission__2"), "button_all_get_all"));
    EXPECT_TRUE(TutorialManager::getInstance()->isPlaying(AllAreaMissionEventDialog::TUTORIAL_MISSION_EVENT));
    // The running tutorial is ended before the dialog is closed, and the later check that none is
    // playing starts from a clean state.
    TutorialManager::getInstance()->skipTutorial(false);
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));

    // The log entry is added by hand, so the second opening meets a tutorial that counts as
    // completed.
    TutorialInfo::getInstance()->addPlayerTutorialLog(AllAreaMissionEventDialog::TUTORIAL_MISSION_EVENT);
    dialog = openList(KIND);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(TutorialManager::getInstance()->isPlaying()) << "a completed tutorial does not start again";
}

TEST_F(AllAreaMissionEventDialogTest, AKindNineEventsHelpPageAndTheBoardGamesGoalRewardsOpenFromTheirButtons)
{
    constexpr int KIND = AllAreaMissionEventDialog::EVENT_TYPE_BANNER;
    setEvent(NOW + datatest::DAY_MS, KIND);
    auto* dialog = openList(KIND);
    ASSERT_NE(dialog, nullptr);
    // The goal reward button depends on the last map type, which is not the board game at this
    // point.
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_sugoroku_goal_reward")) << "off the board-game map";
    tap(layout(dialog), "button_all_event_tuto_1");
    auto* help = pomutest::frontDialog<BannerEventDialog>(dialog);
    ASSERT_NE(help, nullptr);
    // The help page must belong to the event whose list opened it.
    EXPECT_EQ(help->getEventId(), "ev");
    pomutest::answerDialog(help, E_RESULT_CANCEL);
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));

    // The board game's UI project has to exist before its reward dialog is opened from the button.
    pomutest::writeSugorokuProject("ui/ui_menu_sugoroku.ssbp");
    GameData* game = GameManager::getInstance()->getGameData();
    // The game data belongs to a singleton that outlives this test, so the old map type is kept
    // and put back at the end.
    const MapInfo::EMapType mapType = game->getLastMapType();
    // The map type is set before the list is opened, because the dialog shows the button according
    // to it. The event goes back to kind 4, so the button does not depend on kind 9.
    game->setLastMapType(MapInfo::SUGOROKU);
    setEvent(NOW + datatest::DAY_MS);
    dialog = openList();
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getMainPlayer(), "button_sugoroku_goal_reward");
    EXPECT_NE(pomutest::frontDialog<SugorokuPointRewardDialog>(dialog), nullptr);
    game->setLastMapType(mapType);
}

} // namespace
} // namespace dialogtest
