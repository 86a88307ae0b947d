/*
 * Drives the area mission list of event "ev1" against a scripted server and checks how missions
 * are sorted, folded, claimed and paid out. A test loads its missions and event records, sets my
 * progress in EventInfo and then opens the list, in that order, so that the rows show that state.
 * Claims start from taps and reach a server path whose reply is empty by default, so the amounts
 * and received marks checked afterwards come from the client's own bookkeeping. EventInfo and the
 * shown rows are shared state that is read without going through the dialog instance.
 */
#include "Dialog/EventDialogFixture.h"

#include "Core/EventName.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventInfo.h"
#include "Dialog/Event/EventAreaMissionData.h"
#include "Dialog/Event/EventAreaMissionDialog.h"
#include "Dialog/Event/EventPointFullDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"

namespace dialogtest {
namespace {

constexpr const char* PATH = "/eventArea/eventAreaMissionGetReward";

// One master row in short form. The defaults describe an ungrouped, unannounced mission that a
// count of 1 completes. A test that needs a later field has to repeat those before it: {4, 511,
// 100, 0, 0, 1, 5} gets to the count of 5 that way.
struct Mission
{
    int id;
    int commodity;
    int amount;
    int group = 0;
    int notice = 0;
    // Type 9100 is the area's completion mission, whose progress grows with the claims made.
    int type = 1;
    int count = 1;
};

class EventAreaMissionDialogTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        server.on(PATH, pomuserver::Reply("{}"));
    }
    /// The missions of event "ev1"'s area (map 101), its area record (kind 1) and its point record (kind 4).
    void missions(const std::vector<Mission>& list, int points = 0, int64_t end = NOW + DAY_MS)
    {
        // The map id is fixed at 101 because it ties a mission to the event: the MastEventAreaOpen
        // row below links "ev1" to the same map.
        std::vector<std::string> rows;
        for (const Mission& m : list)
            rows.push_back(R"({"eventAreaMissionId":)" + std::to_string(m.id) + R"(,"missionText":"Mission )" +
                           std::to_string(m.id) + R"(","missionType":)" + std::to_string(m.type) +
                           R"(,"missionGroupId":)" + std::to_string(m.group) + R"(,"notice":)" +
                           std::to_string(m.notice) + R"(,"areaMapId":101,"count":)" + std::to_string(m.count) +
                           R"(,"rewardCommodityId":)" + std::to_string(m.commodity) + R"(,"rewardParamId":0,"rewardAmount":)" +
                           std::to_string(m.amount) + "}");
        loadMaster("{" + table("MastEventAreaMission", rows) + "," +
                   table("MastEventAreaOpen", {R"({"eventId":"ev1","eventSubId":1,"index":"1","mapId":101})"}) + "}");
        // Both records share start and end, so an `end` in the past ends the missions and the
        // points together. `points` goes into the kind 4 record alone.
        loadEvents({{"ev1", 1, 1, NOW - DAY_MS, end, 0, 0, 0, {}, ""},
                    {"ev1", 4, 2, NOW - DAY_MS, end, points, 0, 0, {}, ""}});
    }
    /// My progress: the count reached (1) or not (0), received or not.
    static void progress(int id, int current, int received = 0)
    {
        EventInfo::getInstance()->addEventAreaMissionData(id, current, received, 0);
    }
    EventAreaMissionDialog* openList()
    {
        return open(EventAreaMissionDialog::createWithEventId("ev1", EventData::EVENT_TYPE_AREA));
    }
    static AnimationPlayer* panel(EventAreaMissionDialog* list)
    {
        return nested(list->getMainPlayer(), "dlg_mission_event_dlg_mission__1");
    }
    /// Each shown row as "id:animation", 0 for the completion banner.
    static std::vector<std::string> shown(EventAreaMissionDialog* list)
    {
        std::vector<std::string> out;
        const auto& rows = EventAreaMissionDialog::getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            AnimationPlayer* player = row(list, static_cast<ssize_t>(i));
            const std::string anime = player ? player->getPlayAnimeName() : "?";
            // A null row is the completion banner and becomes id 0. The animation loses its pack
            // prefix; a name without a slash stays whole, since npos + 1 wraps to 0, so a missing
            // player still shows up as "?" in a comparison.
            out.push_back(std::to_string(rows[i] ? rows[i]->getEventAreaMissionId() : 0) + ":" +
                          anime.substr(anime.find('/') + 1));
        }
        return out;
    }
    /// Taps the claim-all button and answers its question with OK.
    void claimAll(EventAreaMissionDialog* list)
    {
        // The question appears when there is something to take. With nothing claimable the list
        // answers with a refusal, so such a test taps the button itself.
        tap(panel(list), "button_all_get_all");
        GiftAskGetAllDialog* ask = waitFor<GiftAskGetAllDialog>(list, "the question");
        ASSERT_NE(ask, nullptr);
        settle(ask);
        tap(nested(ask->getMainPlayer(), "dlg_giftlist_all_ask"), "button_common_ok_1");
    }
};

TEST_F(EventAreaMissionDialogTest, ClaimAllTakesCloversWhileTheirRunningTotalFitsAndListsThemAsOne)
{
    // With no clovers held and room for five, the total runs 0 + 3 = 3 (mission 1 taken), 3 + 3 =
    // 6 (mission 2 skipped), 3 + 2 = 5 (mission 3 taken). Mission 4 gets no progress, so it is not
    // claimable.
    missions({{1, 101, 3}, {2, 101, 3}, {3, 101, 2}, {4, 511, 100, 0, 0, 1, 5}, {9, 100, 1, 0, 0, 9100, 99}});
    for (int id : {1, 2, 3})
        progress(id, 1);
    me()->setClover(0);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    // Has to exist before the claim to catch its event. One update is expected for the whole
    // batch, not one per mission.
    et::CustomEventCapture updates({EventName::EVENT_UPDATE_AREA_MISSION});
    claimAll(list);
    RewardGetListDialog* got = waitFor<RewardGetListDialog>(list, "the list of rewards");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(server.requestCount(PATH), 1u);
    EXPECT_EQ(intsSent(PATH, "eventAreaMissionIdList"), (std::vector<int>{1, 3})) << "3 + 3 would pass five clovers";
    ASSERT_EQ(got->getRows().size(), 1u);
    EXPECT_EQ(got->getRows()[0].getCommodityId(), 101);
    EXPECT_EQ(got->getRows()[0].getAmount(), 5);
    EXPECT_EQ(me()->getClover(), 5);
    EXPECT_EQ(updates.count(EventName::EVENT_UPDATE_AREA_MISSION), 1);
    // The test sets no progress for mission 9, so its count of 2 comes from the claim of missions
    // 1 and 3.
    const EventAllAreaMissionData* completion = EventInfo::getInstance()->getEventAreaMissionData(9);
    ASSERT_NE(completion, nullptr);
    EXPECT_EQ(completion->getCurrentCount(), 2) << "the area's completion mission counts the two claims";
    for (int id : {1, 3})
        EXPECT_EQ(EventInfo::getInstance()->getEventAreaMissionData(id)->getIsReceivedReward(), 1) << id;
    EXPECT_EQ(EventInfo::getInstance()->getEventAreaMissionData(2)->getIsReceivedReward(), 0);
    pomutest::answerDialog(got, E_RESULT_OK);
    EXPECT_TRUE(list->isTapable());
}

TEST_F(EventAreaMissionDialogTest, NoticesStandOnTopReversedAndAGroupFoldsIntoItsFirstRowUntilOpened)
{
    missions({{1, 511, 10, 5}, {2, 511, 10, 5}, {3, 511, 10, 5}, {4, 511, 10, 0, 1}, {5, 511, 10, 0, 1},
              {6, 511, 10, 7}});
    progress(2, 1);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown(list), (std::vector<std::string>{"5:set_mission_attention", "4:set_mission_attention",
                                                     "2:set_mission_storage_closed", "6:set_mission"}))
        << "notices in reverse master order; the group's reached mission first";
    // Row 2, counted from 0, is the fold below the two notices. Opening it adds missions 1 and 3
    // under mission 2, so 4 rows become 6, and closing it takes them out again.
    tapRow(list, 2, "button_mission_arrow_open_1");
    EXPECT_EQ(shown(list),
              (std::vector<std::string>{"5:set_mission_attention", "4:set_mission_attention",
                                        "2:set_mission_storage_opend", "1:set_mission_storage_inside",
                                        "3:set_mission_storage_inside", "6:set_mission"}));
    tapRow(list, 2, "button_mission_arrow_close_1");
    EXPECT_EQ(shown(list).size(), 4u);
}

TEST_F(EventAreaMissionDialogTest, AClaimedMissionStaysWithTheClaimableOnesUntilTheListOpensAgain)
{
    missions({{1, 511, 10, 5}, {2, 511, 20, 5}, {3, 511, 30, 6}});
    progress(1, 1);
    progress(2, 1);
    progress(3, 0);
    me()->setCoin(0);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    tapRow(list, 0, "button_mission_arrow_open_1");
    ASSERT_EQ(shown(list)[0], "1:set_mission_storage_opend");
    tapRow(list, 0, "button_all_get_1");
    RewardGetDialog* got = waitFor<RewardGetDialog>(list, "the reward");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(intsSent(PATH, "eventAreaMissionIdList"), std::vector<int>{1});
    EXPECT_EQ(got->getAmount(), 10);
    EXPECT_EQ(me()->getCoin(), 10);
    pomutest::answerDialog(got, E_RESULT_OK);
    // The order is settled when the list opens. A claim redraws the row where it is, so it does
    // not move away from the finger that tapped it.
    EXPECT_EQ(shown(list)[0], "1:set_mission_storage_opend") << "still first, drawn as received";
    AnimationPlayer* claimed = row(list, 0);
    EXPECT_TRUE(visible(claimed, "ui_badge_clear"));
    EXPECT_FALSE(visible(claimed, "ui_dialog_subbase_black"));
    EXPECT_FALSE(visible(claimed, "button_all_get_1"));
    pomutest::answerDialog(list, E_RESULT_CANCEL);

    // The new list sorts afresh: mission 2 now leads group 5, and the fold is closed again
    // although it was left open.
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown(list), (std::vector<std::string>{"2:set_mission_storage_closed", "3:set_mission"}))
        << "the received mission sorts to its group's end";
}

TEST_F(EventAreaMissionDialogTest, EveryMissionReceivedPutsTheBannerFirstAndAnEndedEventMarksTheUnreached)
{
    missions({{1, 511, 10}, {2, 511, 10, 3}});
    progress(1, 1, 1);
    progress(2, 1, 1);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown(list), (std::vector<std::string>{"0:set_mission_complete", "1:set_mission", "2:set_mission"}));
    tap(panel(list), "button_all_get_all");
    GiftFailGetAllDialog* nothing = waitFor<GiftFailGetAllDialog>(list, "nothing to take");
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(server.requestCount(PATH), 0u);
    pomutest::answerDialog(nothing, E_RESULT_OK);
    pomutest::answerDialog(list, E_RESULT_CANCEL);

    // The same missions in an event that ended a second before NOW, with mission 1 reached but not
    // received. It still offers its claim button after the end; the unreached mission 2 is marked
    // as failed.
    missions({{1, 511, 10}, {2, 511, 10, 3}}, 0, NOW - 1000);
    progress(1, 1);
    progress(2, 0);
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(visible(row(list, 0), "ui_mission_img_failed"));
    EXPECT_TRUE(visible(row(list, 0), "button_all_get_1"));
    EXPECT_TRUE(visible(row(list, 1), "ui_mission_img_failed"));
}

TEST_F(EventAreaMissionDialogTest, EventPointsThatWouldReachTheLimitAskFirstAndStayOutOfClaimAll)
{
    // Reaching the limit already counts, not just passing it: 980 held + 20 won is exactly 1000,
    // so claim-all leaves mission 1 to be claimed by itself.
    missions({{1, EventInfo::EVENT_POINT_COMMODITY_ID, 20}, {2, 101, 1}}, 980);
    progress(1, 1);
    progress(2, 1);
    me()->setClover(0);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    claimAll(list);
    RewardGetListDialog* got = waitFor<RewardGetListDialog>(list, "the list of rewards");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(intsSent(PATH, "eventAreaMissionIdList"), std::vector<int>{2}) << "980 + 20 points reach 1000";
    pomutest::answerDialog(got, E_RESULT_OK);

    tapRow(list, 0, "button_all_get_1");
    EventPointFullDialog* full = waitFor<EventPointFullDialog>(list, "the point-full notice");
    ASSERT_NE(full, nullptr);
    pomutest::answerDialog(full, E_RESULT_CANCEL);
    // Frames pass before the count is read, so a request sent late would still be seen. The 1
    // expected is the earlier claim-all.
    et::stepFrames(5);
    EXPECT_EQ(server.requestCount(PATH), 1u) << "cancelled: nothing claimed";
    EXPECT_TRUE(list->isTapable());

    et::CustomEventCapture points({EventName::EVENT_UPDATE_EVENT_POINT});
    tapRow(list, 0, "button_all_get_1");
    full = waitFor<EventPointFullDialog>(list, "the point-full notice");
    ASSERT_NE(full, nullptr);
    pomutest::answerDialog(full, E_RESULT_OK);
    RewardGetDialog* reward = waitFor<RewardGetDialog>(list, "the reward");
    ASSERT_NE(reward, nullptr) << "the point reward counts as one that fits";
    EXPECT_EQ(intsSent(PATH, "eventAreaMissionIdList"), std::vector<int>{1});
    EXPECT_EQ(points.count(EventName::EVENT_UPDATE_EVENT_POINT), 1);
}

TEST_F(EventAreaMissionDialogTest, AnEndedEventsReplyShowsTheNoticeAndMarksNothing)
{
    missions({{1, 511, 10}});
    progress(1, 1);
    me()->setCoin(0);
    // Replaces the success reply from SetUp with code 10902, which the list treats as an ended
    // event. Coins, the mark in EventInfo and the row's own mark must then all stay at 0.
    server.on(PATH, pomuserver::Reply("{}", 10902));
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    tapRow(list, 0, "button_all_get_1");
    EXPECT_NE(waitFor<EventEndDialog>(list, "the event-end notice"), nullptr);
    EXPECT_EQ(EventInfo::getInstance()->getEventAreaMissionData(1)->getIsReceivedReward(), 0);
    EXPECT_EQ(me()->getCoin(), 0);
    EXPECT_EQ(EventAreaMissionDialog::getRows()[0]->getReceivedReward(), 0);
}

TEST_F(EventAreaMissionDialogTest, AClaimPastAHoldingLimitIsStillSentAndTellsTheOverflow)
{
    missions({{1, 101, 2}});
    progress(1, 1);
    // 4 held + 2 won = 6 passes the five that fit. Claim-all would skip such a mission, but a
    // single claim is sent and the overflow is told by a message.
    me()->setClover(4);
    EventAreaMissionDialog* list = openList();
    ASSERT_NE(list, nullptr);
    tapRow(list, 0, "button_all_get_1");
    ASSERT_TRUE(pomutest::stepUntil([this] { return !messageShown().empty(); }, "the overflow message"));
    EXPECT_EQ(messageShown(), "LS_MSG_OVERFLOW_ITEM");
    EXPECT_EQ(server.requestCount(PATH), 1u);
    // Taps stay blocked while the message is up and may return some frames after it closes, hence
    // the second wait.
    EXPECT_FALSE(list->isTapable());
    EXPECT_TRUE(closeErrorDialog());
    EXPECT_TRUE(pomutest::stepUntil([list] { return list->isTapable(); }, "tappable again"));
}

} // namespace
} // namespace dialogtest
