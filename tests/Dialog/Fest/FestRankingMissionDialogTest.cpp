// The festival's point missions against the local game server's "/eventFes/getPointReward": the two lists
// in claim order with their completion rows and states, one claim and a claim-all with the dialogs they
// open, the ended festival's codes and the barred player. The default missions: list 0 (sub 3, 120
// points) needs 100 and 200 points for 1000 and 2000 coins; list 1 (sub 2, 500 points) 300 for
// character 3, 400 for two of item 920 (parameter 7), 900 for 50 rubies.

#include "Dialog/Fest/FestDialogFixture.h"

#include "Core/LocalizedManager.h"
#include "Data/EventRewardData.h"
#include "Dialog/Fest/FestRankingMissionDataSource.h"
#include "Dialog/Fest/FestRankingMissionDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Reward/RewardGetToGiftboxDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"

#include "engine/testing/EngineTesting.h"

namespace dialogtest {
namespace {

// Checks the mission dialog from both sides: what the player sees in its rows and what the claim
// request carries. A test sends event data with points, received missions and end times, opens the
// dialog, taps a row's button or the claim-all button, and then compares the order of the rows,
// the picks in the request, the received marks and the dialog that opened. Event data has to
// arrive before the dialog opens, since the order of the rows is settled at the opening. The rows
// and the received marks live outside the dialog object, so they carry over from one opening to
// the next.
constexpr const char* CLAIM = "/eventFes/getPointReward";
// An entry names a box and an index. Box 1 holds list 0's missions and box 2 those of list 1, so
// these two texts concern list 0: its first mission, or both of them.
const std::string RECEIVED_FIRST = R"([{"rewardBoxId":1,"index":1}])";
const std::string RECEIVED_BOTH = R"([{"rewardBoxId":1,"index":1},{"rewardBoxId":1,"index":2}])";

// Helpers to open the dialog and to read its state in three places: the static rows, the cells on
// screen and the event data. Missions are named by sub id, box id and index, so {2, 2, 1} is list
// 1's first mission and {3, 1, 1} is list 0's.
class FestRankingMissionDialogTest : public FestDialogTest
{
  protected:
    FestRankingMissionDialog* openMissions()
    {
        return open(FestRankingMissionDialog::createWithEventId(festtest::EVENT_ID));
    }
    /// The indexes of a list's rows in order (0 for the completion row).
    static std::vector<int> order(int list)
    {
        std::vector<int> indexes;
        // A completion row is a null entry in the list. Mission indexes start at 1, so 0 is free
        // to stand for it.
        for (const auto& row : FestRankingMissionDialog::getRows(list))
            indexes.push_back(row ? row->getIndex() : 0);
        return indexes;
    }
    // The index counts rows as they stand, not missions: behind a completion row, mission 1 is at
    // row 1, and sorting can move it further.
    static AnimationPlayer* row(FestRankingMissionDialog* dialog, int list, ssize_t idx)
    {
        ListLayer* layer = dialog->getListLayer(list);
        return layer ? UiListBaseDialog::getDataSourcePlayer(layer->cellAtIndex(idx)) : nullptr;
    }
    /// The picks of the last claim: (sub id, box id, index) each.
    std::vector<std::vector<int>> picksSent() const
    {
        std::vector<std::vector<int>> picks;
        const rapidjson::Document body = lastBody(CLAIM);
        // Reading a missing member would trip an assertion in rapidjson. An empty result instead
        // lets the caller's comparison fail and print what it expected.
        if (!body.HasMember("targetList") || !body["targetList"].IsArray())
            return picks;
        for (const auto& pick : body["targetList"].GetArray())
            picks.push_back({pick["eventSubId"].GetInt(), pick["rewardBoxId"].GetInt(), pick["index"].GetInt()});
        return picks;
    }
    // Asks the event data and not the dialog, so it shows whether a claim was recorded, however
    // the row is drawn.
    static bool received(int sub, int box, int index)
    {
        return events()->isAlreadyRewardItem(festtest::EVENT_ID, sub, box, index);
    }
};

TEST_F(FestRankingMissionDialogTest, RowsStandClaimableFirstThenToReachThenReceivedAndAFullyReceivedListLeadsWithItsCompletionRow)
{
    // The arguments come in pairs, list 1 before list 0: 500 and 120 points, then nothing received
    // for list 1 and the first mission received for list 0.
    sendEvents(500, 120, "[]", RECEIVED_FIRST);
    auto* dialog = openMissions();
    // With 120 points, mission 2 needs 200 and is still to reach, and mission 1 is received, so it
    // sinks to the end. In list 1, 500 points reach 300 and 400 but not 900, which leaves the
    // order of the indexes.
    EXPECT_EQ(order(0), (std::vector<int>{2, 1}));
    EXPECT_EQ(order(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(number(dialog->getPage(), "num_set_right_num_7digit_1"), 120);
    EXPECT_EQ(number(dialog->getPage(), "num_set_right_num_7digit_2"), 500);
    // The states: to reach, received; claimable, to reach.
    EXPECT_FALSE(visible(row(dialog, 0, 0), "button_all_get_1"));
    EXPECT_TRUE(visible(row(dialog, 0, 1), "ui_mission_img_done"));
    EXPECT_TRUE(visible(row(dialog, 0, 1), "ui_badge_clear"));
    EXPECT_TRUE(visible(row(dialog, 1, 0), "button_all_get_1"));
    EXPECT_FALSE(visible(row(dialog, 1, 2), "button_all_get_1"));
    // The mission at 900 points is out of reach for now but not failed, because the point event is
    // still running.
    EXPECT_FALSE(visible(row(dialog, 1, 2), "ui_mission_img_failed"));
    // A character takes the character's gift cell.
    EXPECT_TRUE(visible(row(dialog, 1, 0), "layout_set_gift_set_gift_pomu_1"));
    EXPECT_FALSE(visible(row(dialog, 1, 0), "layout_set_gift_set_gift_3"));
    EXPECT_FALSE(visible(row(dialog, 1, 1), "layout_set_gift_set_gift_pomu_1"));
    pomutest::answerDialog(dialog, E_RESULT_CANCEL);

    // Closing the first dialog and sending new data lets the second opening sort afresh. With both
    // missions received, list 0 now starts with the completion row.
    sendEvents(500, 120, "[]", RECEIVED_BOTH);
    dialog = openMissions();
    EXPECT_EQ(order(0), (std::vector<int>{0, 1, 2}));
    ListLayer* list = dialog->getListLayer(0);
    // The completion row is taller than a mission row, so the list has to ask for the height by
    // index and cannot use one size throughout.
    EXPECT_EQ(list->getCellSizeForIndex(0).height, 120);
    EXPECT_EQ(list->getCellSizeForIndex(1).height, 84);
    EXPECT_FALSE(FestRankingMissionDialog::isComplete(1));
}

TEST_F(FestRankingMissionDialogTest, AnAcceptedClaimMarksTheMissionReceivedAndShowsTheGiftBoxNotice)
{
    // The capture has to exist before the claim, since it counts the events sent while it is
    // alive.
    engine::testing::CustomEventCapture capture({"event_UpdateAreaMission"});
    server.on(CLAIM, pomuserver::Reply("{}"));
    auto* dialog = openMissions();
    // Uses the default event data, where list 1 has 500 points and its first mission, the
    // character at 300, is claimable.
    tap(row(dialog, 1, 0), "button_all_get_1");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(picksSent(), (std::vector<std::vector<int>>{{2, 2, 1}}));
    EXPECT_TRUE(received(2, 2, 1));
    auto* notice = find<RewardGetToGiftboxDialog>(dialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getCommodityId(), 801);
    EXPECT_EQ(notice->getParamId(), 3);
    EXPECT_EQ(capture.count("event_UpdateAreaMission"), 1);
    // The claimed row keeps its place among the reached rows, drawn as claimed.
    EXPECT_EQ(order(1), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(visible(row(dialog, 1, 0), "ui_mission_img_done"));
    EXPECT_FALSE(visible(row(dialog, 1, 0), "button_all_get_1"));
    // The dialog takes no taps while the notice is open, which keeps a second claim from starting
    // behind it. Closing the notice has to give the taps back.
    EXPECT_FALSE(dialog->isTapable()) << "until the notice closes";
    pomutest::answerDialog(notice, E_RESULT_OK);
    EXPECT_TRUE(dialog->isTapable());
}

TEST_F(FestRankingMissionDialogTest, EachClaimedCommodityOpensItsOwnRewardDialog)
{
    struct Case
    {
        int commodity;
        std::function<bool(engine::Node*)> opened;
    };
    const Case cases[] = {
        {920, [](engine::Node* at) { return find<RewardGetDialog>(at) != nullptr; }},
        {1501, [](engine::Node* at) { return find<RewardBagGetListDialog>(at) != nullptr; }},
        {1502, [](engine::Node* at) { return find<ProfilePictureRewardGetDialog>(at) != nullptr; }},
        {511, [](engine::Node* at) { return find<RewardGetToGiftboxDialog>(at) != nullptr; }},
    };
    server.on(CLAIM, pomuserver::Reply("{}"));
    for (const Case& c : cases) {
        // Replaces the missions with a single one in list 1 at 100 points, so that the commodity
        // is what changes between the cases.
        loadTables(R"({"eventId":"fes1","eventSubId":2,"rewardBoxId":2,"index":1,"eventText":"","needPoint":100,"commodityId":)" +
                   std::to_string(c.commodity) + R"(,"paramId":5,"amount":1})");
        // The cases claim the same box and index in turn. Fresh event data goes in before the
        // dialog opens, so that the mark left by the previous claim does not take the button away.
        sendEvents(500, 0);
        auto* dialog = openMissions();
        tap(row(dialog, 1, 0), "button_all_get_1");
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_TRUE(c.opened(dialog)) << c.commodity;
        // Guarded, so that a case whose dialog did not open fails at the check above and the loop
        // still goes on to the next commodity.
        if (auto* shown = find<BaseDialog>(dialog))
            pomutest::answerDialog(shown, E_RESULT_OK);
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
    }
}

TEST_F(FestRankingMissionDialogTest, AnEndedFestivalShowsTheEventEndNoticeAndMarksNothing)
{
    // Three different codes must lead to the same notice. Since a refused claim marks nothing, the
    // same mission at 100 points can be tapped again for the next code.
    for (int code : {10902, 12002, 12007}) {
        server.on(CLAIM, pomuserver::Reply("{}", code));
        auto* dialog = openMissions();
        tap(row(dialog, 0, 0), "button_all_get_1");
        ASSERT_TRUE(stepUntilIdle());
        auto* ended = find<EventEndDialog>(dialog);
        ASSERT_NE(ended, nullptr) << code;
        EXPECT_FALSE(received(3, 1, 1)) << code;
        EXPECT_EQ(find<RewardGetToGiftboxDialog>(dialog), nullptr) << code;
        // The mission keeps its claim button after the refusal, in line with the event data, which
        // has no received mark for it.
        EXPECT_TRUE(visible(row(dialog, 0, 0), "button_all_get_1")) << code;
        pomutest::answerDialog(ended, E_RESULT_OK);
        EXPECT_TRUE(dialog->isTapable()) << code;
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
    }
}

TEST_F(FestRankingMissionDialogTest, ABarredPlayersClaimEndsOnTheNormalMap)
{
    server.on(CLAIM, pomuserver::Reply("{}", 12004));
    auto* dialog = openMissions();
    tap(row(dialog, 0, 0), "button_all_get_1");
    ASSERT_TRUE(stepUntil([this] { return errorDialog() != nullptr; }));
    EXPECT_EQ(errorDialog()->getMessage(), getLocalizedString("LS_MSG_FES_BAN"));
    // The refused claim leaves no mark, and this is read before the message is closed and the game
    // leaves the festival.
    EXPECT_FALSE(received(3, 1, 1));
    ASSERT_TRUE(closeErrorDialog());
    const GameData* play = GameManager::getInstance()->getGameData();
    ASSERT_TRUE(stepUntil([play] { return play->getLastEventId().empty(); }));
    EXPECT_EQ(play->getLastMapType(), MapInfo::NORMAL);
}

TEST_F(FestRankingMissionDialogTest, ClaimAllAsksThenClaimsTheMultiTakeRowsOfBothListsAndListsOneEntryPerReward)
{
    // 250 points reach both missions of list 0 (100 and 200) and 500 points reach the first two of
    // list 1 (300 and 400), so four rows are claimable.
    sendEvents(500, 250);
    server.on(CLAIM, pomuserver::Reply("{}"));
    auto* dialog = openMissions();
    tap(dialog->getPage(), "button_all_get_all_1");
    auto* ask = find<GiftAskGetAllDialog>(dialog);
    ASSERT_NE(ask, nullptr);
    // Cancelling must do two things: send nothing and let the dialog take taps again, which the
    // second attempt below relies on.
    pomutest::answerDialog(ask, E_RESULT_CANCEL);
    EXPECT_EQ(server.requestCount(CLAIM), 0u) << "cancelled: nothing sent";
    EXPECT_TRUE(dialog->isTapable());

    tap(dialog->getPage(), "button_all_get_all_1");
    pomutest::answerDialog(find<GiftAskGetAllDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    // The character cannot be taken in a claim-all.
    EXPECT_EQ(picksSent(), (std::vector<std::vector<int>>{{3, 1, 1}, {3, 1, 2}, {2, 2, 2}}));
    // Three picks give two entries: the coins of both missions are added up, 1000 + 2000 = 3000,
    // and the two of item 920 stay an entry of their own.
    auto* list = find<RewardGetListDialog>(dialog);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[0].getCommodityId(), 511);
    EXPECT_EQ(list->getRows()[0].getAmount(), 3000);
    EXPECT_EQ(list->getRows()[1].getCommodityId(), 920);
    EXPECT_EQ(list->getRows()[1].getAmount(), 2);
    // Claiming the list's last rows puts its completion row first at once; the claimed rows keep their place.
    EXPECT_EQ(order(0), (std::vector<int>{0, 1, 2}));
    pomutest::answerDialog(list, E_RESULT_OK);

    // The character is now the one reached mission not yet received. As a claim-all leaves it out,
    // there is nothing to send, and the request count stays at 1.
    tap(dialog->getPage(), "button_all_get_all_1");
    EXPECT_NE(find<GiftFailGetAllDialog>(dialog), nullptr) << "the character is left, not claimable so";
    EXPECT_EQ(server.requestCount(CLAIM), 1u);
}

TEST_F(FestRankingMissionDialogTest, RowsClaimedWhileOpenStayAmongTheReachedOnesUntilTheDialogOpensAgain)
{
    // 250 points reach both missions of list 0. The first is already received, so the second,
    // still claimable, stands before it.
    sendEvents(500, 250, "[]", RECEIVED_FIRST);
    server.on(CLAIM, pomuserver::Reply("{}"));
    auto* dialog = openMissions();
    EXPECT_EQ(order(0), (std::vector<int>{2, 1}));
    tap(row(dialog, 0, 0), "button_all_get_1");
    ASSERT_TRUE(stepUntilIdle());
    // The claim completes the list, so a completion row goes in front. Mission 2 stays before
    // mission 1, because the rows are not sorted again while the dialog is open.
    EXPECT_EQ(order(0), (std::vector<int>{0, 2, 1}));
    pomutest::answerDialog(find<RewardGetToGiftboxDialog>(dialog), E_RESULT_OK);
    pomutest::answerDialog(dialog, E_RESULT_CANCEL);

    // Opening again sorts by the received marks. Both missions are in the same group now, so they
    // stand by index, 1 before 2.
    openMissions();
    EXPECT_EQ(order(0), (std::vector<int>{0, 1, 2})) << "both received earlier now";
}

TEST_F(FestRankingMissionDialogTest, OnceThePointSubEventsHaveEndedUnreachedRowsOfBothListsShowAsFailed)
{
    // The end time lies one minute before the clock's NOW, so the time for collecting points is
    // over.
    sendEvents(500, 120, "[]", "[]", NOW - festtest::MINUTE);
    auto* dialog = openMissions();
    EXPECT_TRUE(FestRankingMissionDialog::isExpired());
    // These rows lack points: list 0 has 120 of 200 and list 1 has 500 of 900. Rows already
    // reached keep their claim button after the end.
    EXPECT_TRUE(visible(row(dialog, 0, 1), "ui_mission_img_failed"));
    EXPECT_TRUE(visible(row(dialog, 1, 2), "ui_mission_img_failed"));
    EXPECT_FALSE(visible(row(dialog, 1, 0), "ui_mission_img_failed")) << "reached rows stay claimable";
    EXPECT_TRUE(visible(row(dialog, 1, 0), "button_all_get_1"));
}

TEST_F(FestRankingMissionDialogTest, BothListsTakeTheFailedLookFromTheFestivalPointListWhenTheirEndsDiffer)
{
    struct Case
    {
        const char* what;
        int64_t end12;
        int64_t end13;
        bool failed;
    };
    // The first end belongs to the festival points of list 1 and the second to list 0's own
    // sub-event. The two cases set them against each other, and the result follows the first in
    // both.
    const Case cases[] = {
        {"only list 0's sub-event has ended", NOW + festtest::DAY, NOW - festtest::MINUTE, false},
        {"only the festival points have ended", NOW - festtest::MINUTE, NOW + festtest::DAY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sendEvents(500, 120, "[]", "[]", c.end12, c.end13);
        auto* dialog = openMissions();
        EXPECT_EQ(FestRankingMissionDialog::isExpired(), c.failed);
        // List 0 is drawn before list 1 and still has to show the look that list 1's end decides,
        // so that end must be known before the first row is drawn.
        EXPECT_EQ(visible(row(dialog, 0, 1), "ui_mission_img_failed"), c.failed) << "list 0, drawn first";
        EXPECT_EQ(visible(row(dialog, 1, 2), "ui_mission_img_failed"), c.failed);
        EXPECT_FALSE(visible(row(dialog, 0, 0), "ui_mission_img_failed")) << "reached rows stay claimable";
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
    }
}

} // namespace
} // namespace dialogtest
