/*
 * Tests the mission list of a point event: the order of its rows, what a row shows in each state,
 * and claiming rewards one at a time or all together. The fixture loads four rewards and an event
 * with 150 points, and events() reloads the event with other received rewards or another end.
 * Claims go to a local server, and the tests compare the targets sent with the changes to the
 * rows, the player's currencies and the event record. The rows are static on the dialog class and
 * are put in order when the list opens or a further claim is made, so row positions have to be
 * looked up again.
 */
#include "Dialog/EventDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/EventRewardData.h"
#include "Dialog/Event/MissionEventDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"

namespace dialogtest {
namespace {

// Holds the shared rewards and event, and finds rows by reward index, since a row's position
// depends on what has been reached and received.
class MissionEventDialogTest : public EventDialogTest
{
  protected:
    /// A point event (kind 2) "ev1" with 150 points and four rewards of box 7: 100 points for 300 coins,
    /// 200 for 500 coins, 50 for 5 rubies, 150 for 200 coins.
    void SetUp() override
    {
        EventDialogTest::SetUp();
        loadMaster("{" +
                   table("MastEventReward", {rewardRow("ev1", 1, 7, 1, 100, 511, 300, "Reach 100"),
                                             rewardRow("ev1", 1, 7, 2, 200, 511, 500, "Reach 200"),
                                             rewardRow("ev1", 1, 7, 3, 50, 502, 5, "Reach 50"),
                                             rewardRow("ev1", 1, 7, 4, 150, 511, 200, "Reach 150")}) +
                   "}");
        events({});
        server.on("/event/getReward", pomuserver::Reply("{}"));
    }
    // Received rewards are pairs of box id and index, so {7, 3} is the ruby reward. Call it before
    // opening the list, which is built from this record.
    void events(const std::vector<std::pair<int, int>>& received, int64_t end = NOW + DAY_MS)
    {
        loadEvents({{"ev1", 2, 1, NOW - DAY_MS, end, 150, 0, 0, received, ""}});
    }
    MissionEventDialog* openList() { return open(MissionEventDialog::createWithEventId("ev1")); }
    /// The indexes of the rows in their order (0 for the completion row).
    static std::vector<int> order()
    {
        std::vector<int> out;
        // The completion row is a null entry among the rows, so a loop over them has to allow for
        // null whenever all rewards may have been received.
        for (const auto& row : MissionEventDialog::getRows())
            out.push_back(row ? row->getIndex() : 0);
        return out;
    }
    // Gives the current position of a reward's row, or -1 if there is none. It compares the index
    // alone, so it fits only while all rewards belong to one box.
    static ssize_t rowOf(int index)
    {
        const auto& rows = MissionEventDialog::getRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->getIndex() == index)
                return static_cast<ssize_t>(i);
        return -1;
    }
};

TEST_F(MissionEventDialogTest, ReachedRowsComeFirstThenTheRestAndTheRowsShowTextProgressAndState)
{
    events({{7, 3}});
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(order(), (std::vector<int>{1, 4, 2, 3})) << "reached, not reached, received before";
    struct Case
    {
        int index;
        const char* text;
        const char* progress;
        bool button;
        bool badge;
        bool done;
    };
    // Points stand at 150, so reward 1 shows "100/100" and reward 2 "150/200". Reward 3 is reached
    // too, but having been received it shows the badge and done mark instead of a button.
    const Case cases[] = {{1, "Reach 100", "100/100", true, false, false},
                          {4, "Reach 150", "150/150", true, false, false},
                          {2, "Reach 200", "150/200", false, false, false},
                          {3, "Reach 50", "50/50", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        AnimationPlayer* shown = row(list, rowOf(c.index));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(label(shown, "ui_systemfont_1"), c.text);
        EXPECT_EQ(label(shown, "ui_systemfont_3"), c.progress) << "the count capped at the target";
        EXPECT_EQ(visible(shown, "button_all_get_1"), c.button);
        EXPECT_EQ(visible(shown, "ui_badge_clear"), c.badge);
        EXPECT_EQ(visible(shown, "ui_mission_img_done"), c.done);
        EXPECT_FALSE(visible(shown, "ui_mission_img_failed"));
        EXPECT_FALSE(visible(shown, "layout_set_gift_set_gift_pomu_1"));
    }
}

TEST_F(MissionEventDialogTest, AfterTheEndOnlyUnreachedRowsShowTheFailedMarkAndReachedOnesStillTheirButton)
{
    // The event ended one second ago. Reward 2 can no longer be reached, while reward 1 was
    // reached in time and may still be claimed.
    events({}, NOW - 1000);
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    AnimationPlayer* unreached = row(list, rowOf(2));
    AnimationPlayer* reached = row(list, rowOf(1));
    ASSERT_NE(unreached, nullptr);
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(visible(unreached, "ui_mission_img_failed"));
    EXPECT_FALSE(visible(reached, "ui_mission_img_failed"));
    EXPECT_TRUE(visible(reached, "button_all_get_1"));
}

TEST_F(MissionEventDialogTest, AnEndedEventsReplyShowsTheNoticeAndChangesNothingWhileAnAcceptedClaimStaysReceived)
{
    me()->setCoin(1000);
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    // Result code 10902 stands for an ended event here. The claim is refused, so the rows, the
    // coins and the event record must all keep their values.
    server.on("/event/getReward", pomuserver::Reply("{}", 10902));
    tapRow(list, rowOf(1), "button_all_get_1");
    EventEndDialog* ended = waitFor<EventEndDialog>(list, "the event-end notice");
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(targetsSent("/event/getReward"), (std::vector<std::vector<int>>{{1, 7, 1}}));
    // No null check is needed in this loop: with rewards still to receive there is no completion
    // row.
    for (const auto& shown : MissionEventDialog::getRows())
        EXPECT_FALSE(shown->getReceivedReward()) << shown->getIndex();
    EXPECT_EQ(me()->getCoin(), 1000);
    EXPECT_FALSE(EventInfo::getInstance()->isAlreadyRewardItem("ev1", 1, 7, 1));
    pomutest::answerDialog(ended, E_RESULT_OK);
    EXPECT_TRUE(list->isTapable());

    // The server now accepts, so the same tap on the same list goes through and shows that the
    // refusal left nothing blocked.
    server.on("/event/getReward", pomuserver::Reply("{}"));
    tapRow(list, rowOf(1), "button_all_get_1");
    RewardGetDialog* got = waitFor<RewardGetDialog>(list, "the reward notice");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getCommodityId(), 511);
    EXPECT_EQ(got->getAmount(), 300);
    // The coins go from 1000 to 1300 while the notice is still open, before it is answered.
    EXPECT_EQ(me()->getCoin(), 1300) << "coins are one of the currencies added at once";
    EXPECT_FALSE(list->isTapable());
    // Rewards 1, 3 and 4 are reached and come first by index, then the unreached 2. Reward 1 is
    // received by now but has not moved.
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 4, 2})) << "the claimed row keeps its place until the next claim";
    AnimationPlayer* claimed = row(list, 0);
    EXPECT_FALSE(visible(claimed, "button_all_get_1"));
    EXPECT_TRUE(visible(claimed, "ui_badge_clear"));
    EXPECT_FALSE(visible(claimed, "ui_dialog_subbase_black"));
    pomutest::answerDialog(got, E_RESULT_OK);
    EXPECT_TRUE(list->isTapable());
    pomutest::answerDialog(list, E_RESULT_CANCEL);

    // Opening the list again sorts it afresh from the event record, so reward 1 now falls behind
    // even the unreached reward 2.
    MissionEventDialog* again = openList();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(order(), (std::vector<int>{3, 4, 2, 1})) << "received before: at the end";
    AnimationPlayer* reopened = row(again, rowOf(1));
    EXPECT_TRUE(visible(reopened, "ui_badge_clear"));
    EXPECT_FALSE(visible(reopened, "button_all_get_1"));
}

TEST_F(MissionEventDialogTest, ClaimAllSendsEveryReachedRowAtOnceWithoutAskingAndListsTheRewardsMerged)
{
    me()->setClover(5);
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    tap(nested(list->getMainPlayer(), "dlg_mission_event_dlg_mission__1"), "button_all_get_all");
    RewardGetListDialog* got = waitFor<RewardGetListDialog>(list, "the list of rewards");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(server.requestCount("/event/getReward"), 1u);
    // One request carries all three reached rewards in index order. Reward 2 is left out, as 150
    // points fall short of its 200.
    EXPECT_EQ(targetsSent("/event/getReward"), (std::vector<std::vector<int>>{{1, 7, 1}, {1, 7, 3}, {1, 7, 4}}));
    ASSERT_EQ(got->getRows().size(), 2u);
    EXPECT_EQ(got->getRows()[0].getCommodityId(), 511);
    // Rewards 1 and 4 are both coins, so 300 + 200 make one entry of 500, followed by the 5
    // rubies.
    EXPECT_EQ(got->getRows()[0].getAmount(), 500) << "two coin rewards, one entry";
    EXPECT_EQ(got->getRows()[1].getCommodityId(), 502);
    EXPECT_EQ(me()->getRuby(), 5);
    pomutest::answerDialog(got, E_RESULT_OK);

    // Everything reached is received now: the button sends nothing and opens nothing.
    tap(nested(list->getMainPlayer(), "dlg_mission_event_dlg_mission__1"), "button_all_get_all");
    // The frames give a request or dialog time to appear; without them the checks below would pass
    // too early to mean anything.
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount("/event/getReward"), 1u);
    EXPECT_EQ(pomutest::openDialogIn<BaseDialog>(list), nullptr);
}

TEST_F(MissionEventDialogTest, AClaimMarksOnlyItsOwnBoxsRowWhenAnotherBoxHasTheSameIndex)
{
    // Replaces the four rewards with two that share index 1 but lie in boxes 7 and 8. The 150
    // points reach both, so only the box id tells them apart.
    loadMaster("{" +
               table("MastEventReward", {rewardRow("ev1", 1, 7, 1, 100, 511, 300, "Box 7"),
                                         rewardRow("ev1", 1, 8, 1, 120, 511, 40, "Box 8")}) +
               "}");
    me()->setCoin(0);
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    // rowOf() would return the first row with index 1, whichever box it belongs to, so this lookup
    // goes by box id.
    const auto rowOfBox = [](int box) {
        const auto& rows = MissionEventDialog::getRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->getRewardBoxId() == box)
                return static_cast<ssize_t>(i);
        return ssize_t{-1};
    };
    tapRow(list, rowOfBox(7), "button_all_get_1");
    RewardGetDialog* got = waitFor<RewardGetDialog>(list, "the reward notice");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(targetsSent("/event/getReward"), (std::vector<std::vector<int>>{{1, 7, 1}}));
    pomutest::answerDialog(got, E_RESULT_OK);
    EXPECT_TRUE(visible(row(list, rowOfBox(7)), "ui_badge_clear"));
    AnimationPlayer* other = row(list, rowOfBox(8));
    EXPECT_TRUE(visible(other, "button_all_get_1")) << "the other box's row is still to claim";
    EXPECT_FALSE(visible(other, "ui_badge_clear"));
    EXPECT_FALSE(MissionEventDialog::getRows()[static_cast<size_t>(rowOfBox(8))]->getReceivedReward());

    // Claim all must pick up just the row that is left; sending box 7 again would mean its mark
    // had been lost.
    tap(nested(list->getMainPlayer(), "dlg_mission_event_dlg_mission__1"), "button_all_get_all");
    RewardGetListDialog* all = waitFor<RewardGetListDialog>(list, "the list of rewards");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(targetsSent("/event/getReward"), (std::vector<std::vector<int>>{{1, 8, 1}}));
    // The coins started at 0: 300 from box 7 and 40 from box 8.
    EXPECT_EQ(me()->getCoin(), 340);
}

TEST_F(MissionEventDialogTest, WithEveryRewardReceivedTheCompletionRowStandsFirst)
{
    // Reward 2 counts as received although 150 points do not reach its 200: the received record
    // decides, not the points.
    events({{7, 1}, {7, 2}, {7, 3}, {7, 4}});
    MissionEventDialog* list = openList();
    ASSERT_NE(list, nullptr);
    // The leading 0 is the null completion row, followed by the received rewards by index.
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4}));
    tap(nested(list->getMainPlayer(), "dlg_mission_event_dlg_mission__1"), "button_all_get_all");
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount("/event/getReward"), 0u);
}

} // namespace
} // namespace dialogtest
