// The friends on a stage against the local game server: who stands on the stage on the normal and on an
// event map, each row's flags and clover button, and the clover present a tap sends.

#include "Dialog/Friend/FriendListFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Friend/FriendStageDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"

namespace stagetest {
namespace {

// Checks which friends stand on a stage, what their rows show and what a tap on a row does. Each
// test first loads a friend list into the shared FriendInfo through holdFriends, then opens the
// dialog with openStage, which asks the server for the list again. The listed players are read
// from the static getRows and the shown parts from the row players, both under the same index.
// Event data, the map type and earlier presents have to be in place before the dialog opens.
class FriendStageDialogTest : public FriendListTest
{
  protected:
    /// The friend list as the map holds it.
    void holdFriends(const std::vector<Friend>& friends, const std::string& moreMembers = "")
    {
        // The reply has to be registered before the request below goes out.
        serveFriends(friends, moreMembers);
        FriendInfo::getInstance()->reqFriendList(nullptr);
        ASSERT_TRUE(stepUntilIdle());
        // Forgets the request just made, so that a test counts only what comes after it.
        server.clearRecords();
    }
    FriendStageDialog* openStage(int stageId) { return openList(FriendStageDialog::createWithStageId(stageId)); }
};

TEST_F(FriendStageDialogTest, OnTheNormalMapTheFriendsOfTheStageShowTheirFlagsAndOneCloverSendPerTap)
{
    // The values are player id, rank, last active time, stage, flags, great flags and rainbow
    // flags, so F-3 stands on stage 2 with 40, 3 and 1.
    holdFriends({{"P-1", 0, 0, 2}, {"F-1", 0, 0, 2, 12, 0, 0}, {"F-2", 0, 0, 3}, {"F-3", 0, 0, 2, 40, 3, 1},
                 {"F-4", 0, 0, 2}});
    // Recorded before the dialog opens, and it must outlast the dialog's own list request: row 2
    // is F-4 and starts with its button disabled.
    FriendInfo::getInstance()->addPlayerToPlayerSend("F-4", PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    FriendStageDialog* stage = openStage(2);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(ids(FriendStageDialog::getRows()), (std::vector<std::string>{"F-1", "F-3", "F-4"}))
        << "not me, not the friend on the next stage";
    // The number lies inside the nested list panel, so that part's player is looked up first.
    EXPECT_EQ(shownNumber(stage->getMainPlayer()->playerOfPart(FriendStageDialog::LIST_PART),
                          "num_set_center_num_friend_stag_1"),
              2);
    AnimationPlayer* one = rowOf(stage, 0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getPlayAnimeName(), "set_user_2/set_user_stagefriend");
    EXPECT_EQ(shownNumber(one, "num_set_right_num_4digit_1"), 12);
    // F-1 has 12 flags but no great or rainbow ones. A count of 0 hides its number and the parts
    // around it rather than showing a 0.
    for (const char* part : {"ui_dialog_blank_5", "num_set_right_num_4digit_2", "ui_icon_star_s_on_1",
                             "ui_dialog_blank_6", "num_set_right_num_4digit_3", "ui_icon_star_s_on_2"})
        EXPECT_FALSE(visible(one, part)) << part;
    AnimationPlayer* three = rowOf(stage, 1);
    EXPECT_EQ(shownNumber(three, "num_set_right_num_4digit_2"), 3);
    EXPECT_EQ(shownNumber(three, "num_set_right_num_4digit_3"), 1);
    EXPECT_TRUE(enabled(rowOf(stage, 0), FriendStageDialog::CLOVER_BUTTON));
    EXPECT_FALSE(enabled(rowOf(stage, 2), FriendStageDialog::CLOVER_BUTTON)) << "presented today already";

    // Only rows 0 and 1 can still send. The request count is cumulative, so row 0 expects 1 and
    // row 1 expects 2.
    for (ssize_t row : {ssize_t(0), ssize_t(1)}) {
        tapInPlace(rowOf(stage, row), FriendStageDialog::CLOVER_BUTTON);
        CloverPresentDoneDialog* done = nullptr;
        // The notice comes only after the server's reply, so frames are stepped until it is there;
        // the lambda keeps the pointer for the answer below.
        ASSERT_TRUE(stepUntil([&] { return (done = front<CloverPresentDoneDialog>(stage)) != nullptr; }));
        EXPECT_EQ(server.requestCount("/friend/presentClover"), static_cast<size_t>(row + 1)) << "one per tap";
        // Ties the tapped row to the data row of the same index, so a mix-up of the two orders
        // would show here.
        EXPECT_EQ(lastBody("/friend/presentClover")["targetPlayerId"].GetString(),
                  FriendStageDialog::getRows()[static_cast<size_t>(row)].getPlayerId());
        // The notice lies in front of the stage dialog and has to be closed before the next row is
        // tapped.
        answer(done, E_RESULT_OK);
        EXPECT_FALSE(enabled(rowOf(stage, row), FriendStageDialog::CLOVER_BUTTON));
    }
    // Still disabled after the list refreshes.
    EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
    et::stepFrames(1);
    // The row players are looked up again after the refresh instead of reusing the earlier
    // pointers. Row 2 is F-4, disabled from the start.
    for (ssize_t row : {ssize_t(0), ssize_t(1), ssize_t(2)})
        EXPECT_FALSE(enabled(rowOf(stage, row), FriendStageDialog::CLOVER_BUTTON)) << row;

    // Row 1 is F-3, because F-2 on stage 3 takes no row. The profile is expected right after the
    // tap, with no frames stepped.
    tapInPlace(rowOf(stage, 1), FriendStageDialog::PROFILE_BUTTON);
    auto* profile = front<ProfileFriendDialog>(stage);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getProfilePlayerId(), "F-3");
}

TEST_F(FriendStageDialogTest, ARefusedPresentOpensNoNoticeLeavesTheButtonAndTakesTapsAgain)
{
    holdFriends({{"F-1", 0, 0, 2}, {"F-2", 0, 0, 2}});
    FriendStageDialog* stage = openStage(2);
    ASSERT_NE(stage, nullptr);
    // Takes the place of the success reply that the fixture's SetUp registered for this path.
    server.on("/friend/presentClover", pomuserver::Reply("{}", 50007));
    tapInPlace(rowOf(stage, 0), FriendStageDialog::CLOVER_BUTTON);
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_PRESENT_CLOVER"));
    answer(message(), E_RESULT_OK);
    // Lets everything still pending finish, so that a notice would have had its chance to open
    // before the check that there is none.
    ASSERT_TRUE(stepUntilIdle());
    et::stepFrames(1);
    EXPECT_EQ(front<CloverPresentDoneDialog>(stage), nullptr);
    EXPECT_TRUE(stage->isTapable());
    EXPECT_TRUE(enabled(rowOf(stage, 0), FriendStageDialog::CLOVER_BUTTON));
    // The refused present must not count as sent, so F-1 still passes the check.
    EXPECT_TRUE(FriendInfo::getInstance()->checkPresentClover("F-1"));
    // A stage without a master row shows the number 0; the close button closes with 1.
    answer(stage, E_RESULT_CANCEL);
    FriendStageDialog* unknown = openStage(77);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(shownNumber(unknown->getMainPlayer()->playerOfPart(FriendStageDialog::LIST_PART),
                          "num_set_center_num_friend_stag_1"),
              0);
    tap(unknown->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(unknown));
    // The last code belongs to the dialog closed just now; the first dialog was answered earlier.
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

TEST_F(FriendStageDialogTest, OnAnEventMapFriendsAheadOfMyOpenStagesGatherOnMyLastOpenStage)
{
    // Event stages 1001 and 1002 are open, 1003 and 1004 open in three days.
    rapidjson::Document master;
    master.Parse(R"({"MastEventStage":[
        {"eventStageId":1001,"stageNumber":1,"mapId":501},{"eventStageId":1002,"stageNumber":2,"mapId":501},
        {"eventStageId":1003,"stageNumber":3,"mapId":501,"openDelayDay":3},
        {"eventStageId":1004,"stageNumber":4,"mapId":501,"openDelayDay":3}]})");
    EventStageInfo::getInstance()->AddEventStageMastFromJson(master);
    rapidjson::Document list;
    // The event began one day ago, which is short of the three-day delay of stages 1003 and 1004,
    // and it runs for nine more days.
    list.Parse((R"({"eventList":[{"eventId":"ev1","eventSubId":1,"type":1,"startDate":)" + std::to_string(NOW - DAY) +
                R"(,"endDate":)" + std::to_string(NOW + 9 * DAY) +
                R"(,"reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":0}]})")
                   .c_str());
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(list));
    // The map type and the event id make the dialog use the event standings instead of the normal
    // stage ids, so both are set before it opens.
    manager->getGameData()->setLastMapType(MapInfo::EVENT);
    manager->getGameData()->setLastEventId("ev1");
    // These are bare members without outer braces, because serveFriends puts them behind the
    // friend list and closes the object itself.
    const std::string standings = R"("eventFriendList":[
        {"eventId":"ev1","playerId":"E-0","eventStageId":1001,"eventStageFlagCount":3,"eventStageGreatFlagCount":1},
        {"eventId":"ev1","playerId":"E-1","eventStageId":1002,"eventStageFlagCount":5,"eventStageGreatFlagCount":2},
        {"eventId":"ev1","playerId":"E-2","eventStageId":1003,"eventStageFlagCount":7},
        {"eventId":"ev1","playerId":"E-3","eventStageId":1004,"eventStageFlagCount":9},
        {"eventId":"other","playerId":"N-1","eventStageId":1002}])";
    // E-0 has normal stage 1002 but event stage 1001, and must be listed under 1001. N-1 also has
    // 1002 twice, yet its record belongs to another event, so it is listed nowhere.
    holdFriends({{"E-0", 0, 0, 1002}, {"E-1"}, {"E-2"}, {"E-3"}, {"N-1", 0, 0, 1002}}, standings);

    struct Case
    {
        int stageId;
        std::vector<std::string> listed;
    };
    // E-2 on 1003 and E-3 on 1004 are ahead of the open stages, so both fall back to 1002 and join
    // E-1 there.
    const Case cases[] = {{1001, {"E-0"}}, {1002, {"E-1", "E-2", "E-3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageId);
        FriendStageDialog* stage = openStage(c.stageId);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(ids(FriendStageDialog::getRows()), c.listed) << "a friend without an event record never";
        if (!c.listed.empty()) {
            AnimationPlayer* first = rowOf(stage, 0);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->getPlayAnimeName(), "set_user_2/set_user_eventstagefriend");
            // The first row is E-0 with 3 and 1 on stage 1001, and E-1 with 5 and 2 on stage 1002.
            EXPECT_EQ(shownNumber(first, "num_set_right_num_4digit_1"), c.stageId == 1001 ? 3 : 5);
            EXPECT_EQ(shownNumber(first, "num_set_right_num_4digit_2"), c.stageId == 1001 ? 1 : 2);
        }
        // Closes this case's dialog before the next one opens; getRows is static and not tied to
        // one dialog.
        answer(stage, E_RESULT_CANCEL);
    }
}

} // namespace
} // namespace stagetest
