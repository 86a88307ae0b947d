// The event friend ranking against the local game server: rows of the friends with a record in the event,
// by rank with my row first among equals, places as badges or numbers capped at 999, the guest at the top
// while a guest event runs, and a clover present whose notice and spent button follow only an accepted send.

#include "Dialog/FriendDataFixture.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Dialog/Event/EventRankingDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "support/PartTouch.h"
#include "support/SugorokuProject.h"

#include "../../Data/EventReplies.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

namespace dialogtest {
namespace {

// Fixture with two events: "ev", whose records are ranked, and "gst", which has guests and
// collaboration characters in the master data but does not run until a test loads it into
// EventInfo.
class EventRankingDialogTest : public FriendDataTest
{
  protected:
    void SetUp() override
    {
        FriendDataTest::SetUp();
        pomutest::writeListDialogProject("ui/ui_menu_friendranking.ssbp", "anm_dlg_eventranking", "dlg_eventranking",
                                         "dlg_eventranking");
        // Picks the ranked event. replyFriends() writes its records under the same id, so the two
        // must stay equal.
        GameManager::getInstance()->getGameData()->setLastEventId("ev");
        loadMaster(R"({"MastEvent":[{"eventId":"ev","eventName":"Star Fair"},{"eventId":"gst","eventName":"Guest Days"}],
                       "MastEventNpc":[{"eventId":"gst","npcId":501,"npcName":"Visitor"},{"eventId":"gst","npcId":502,"npcName":"Caller"}],
                       "MastEventCollabPomu":[{"eventId":"gst","pomuId":40},{"eventId":"gst","pomuId":41}]})");
    }
    void TearDown() override
    {
        // The id is kept in the game data behind a singleton, so it is emptied for the tests that
        // follow.
        GameManager::getInstance()->getGameData()->setLastEventId("");
        FriendDataTest::TearDown();
    }
    /// The friend list with my entry and the friends, and their event records as (id, rank, flags).
    void replyFriends(const std::vector<std::tuple<std::string, int, int>>& records,
                      const std::vector<std::string>& others = {})
    {
        // My entry is always in the friend list, with or without an event record.
        std::string friendsJson = row("me", "Me");
        std::string eventJson;
        for (const auto& [id, rank, flags] : records) {
            // A record for "me" adds no second friend entry, but its event record is still written
            // below.
            if (id != "me")
                friendsJson += "," + row(id, "name " + id);
            eventJson += (eventJson.empty() ? "" : ",") + std::string(R"({"eventId":"ev","playerId":")") + id +
                         R"(","rank":)" + std::to_string(rank) + R"(,"eventMapId":301,"eventStageId":3001,)"
                         R"("eventStageFlagCount":)" + std::to_string(flags) + R"(,"eventStageGreatFlagCount":1})";
        }
        // These ids get a friend entry and no event record, which is the case of a friend who has
        // not taken part.
        for (const std::string& id : others)
            friendsJson += "," + row(id, "name " + id);
        server.on("/friend/friendList",
                  pomuserver::Reply(R"({"friendList":[)" + friendsJson + R"(],"eventFriendList":[)" + eventJson + "]}"));
    }
    // The rows depend on the friend list reply, so this runs until nothing is pending and then two
    // frames more. It uses EXPECT because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    EventRankingDialog* openRanking()
    {
        auto* ranking = open(EventRankingDialog::create());
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(2);
        return ranking;
    }
    /// Taps a row's button moved into the middle of its row (a placeholder row's buttons share one spot).
    static void tapInRow(AnimationPlayer* row, const std::string& part)
    {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(row, nullptr);
        pomutest::tapPartMovedTo(row, part, row->convertToWorldSpace(engine::Vec2(480, 60)));
    }
    // Names the rows in their shown order. A row with an empty player id is given by its user
    // name.
    static std::vector<std::string> order()
    {
        std::vector<std::string> ids;
        for (const FriendData* shown : EventRankingDialog::getRows())
            ids.push_back(shown->getPlayerId().empty() ? shown->getUserName() : shown->getPlayerId());
        return ids;
    }
};

TEST_F(EventRankingDialogTest, FriendsWithARecordGoByRankMyRowFirstAmongEqualsWithBadgesAndNumbers)
{
    // Ranks 12, 2, 2 and 1500 are sent unsorted. The two at rank 2 are f2 and me, and mine must
    // come first, giving me, f2, f12, far.
    replyFriends({{"f12", 12, 4}, {"f2", 2, 3}, {"me", 2, 5}, {"far", 1500, 0}}, {"norecord"});
    auto* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(server.requestCount("/friend/friendList"), 1u);
    EXPECT_EQ(order(), (std::vector<std::string>{"me", "f2", "f12", "far"})) << "a friend without a record is left out";
    struct Case
    {
        ssize_t row;
        const char* badge;
        int number;
    };
    // Rank 2 has a badge and no number, expected as -1; rank 12 shows 12, and rank 1500 is cut to
    // 999.
    for (const Case& c : {Case{0, "ui_badge_rank_2", -1}, Case{2, nullptr, 12}, Case{3, nullptr, 999}}) {
        SCOPED_TRACE(c.row);
        AnimationPlayer* shown = ranking->getDataSourcePlayer(c.row);
        ASSERT_NE(shown, nullptr);
        // With a null badge the && stops before the string comparison, so all three badges are
        // expected hidden.
        for (const char* badge : {"ui_badge_rank_1", "ui_badge_rank_2", "ui_badge_rank_3"})
            EXPECT_EQ(visible(shown, badge), c.badge && std::string(badge) == c.badge) << badge;
        EXPECT_EQ(number(shown, "num_set_center_num_rank_1"), c.number);
    }
    AnimationPlayer* mine = ranking->getDataSourcePlayer(ssize_t(0));
    EXPECT_FALSE(visible(mine, EventRankingDialog::CLOVER_BUTTON)) << "no clover for myself";
    // This is my flag count from the record (me, 2, 5), not my rank.
    EXPECT_EQ(number(mine, "num_set_right_num_4digit_1"), 5);
    pomutest::answerDialog(ranking, E_RESULT_CANCEL);
}

TEST_F(EventRankingDialogTest, WhileAGuestEventRunsItsGuestStandsFirstAndItsPictureOpensNothing)
{
    me()->setPlayerStageData({7, 100, 3, 0});
    // A precondition of the guest case: if it fails, the test ends here before the ranking is
    // opened.
    ASSERT_TRUE(GameManager::getInstance()->isValidSplitDownload());
    rapidjson::Document events;
    // "gst" runs from a day before NOW to a day after it, while the last event stays "ev". The
    // guest thus comes from a different event than the ranked records.
    events.Parse(datatest::eventList({datatest::eventElement("gst", 1, 28, NOW - datatest::DAY_MS,
                                                             NOW + datatest::DAY_MS)})
                     .c_str());
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    // The guest is drawn from two candidates. The seed is set before opening to make the draw
    // repeatable, and the check below accepts either name.
    engine::setRandomSeed(3);
    replyFriends({{"f2", 2, 3}});
    auto* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    const FriendData* guest = ranking->getGuest();
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(guest->getUserName() == "Visitor" || guest->getUserName() == "Caller");
    EXPECT_EQ(guest->getPictureIdFlg(), 3);
    // Both characters that the master data ties to "gst".
    EXPECT_EQ(guest->getMyPomuIdList(), (std::vector<int>{40, 41}));
    // The guest and f2. My entry has no record in this reply, so it gets no row.
    ASSERT_EQ(EventRankingDialog::getRows().size(), 2u);
    EXPECT_EQ(EventRankingDialog::getRows().front(), guest);
    AnimationPlayer* first = ranking->getDataSourcePlayer(ssize_t(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPlayAnimeName(), "set_user_2/set_npc");
    EXPECT_EQ(label(first, "systemfont_eventname"), "Guest Days");
    tapInRow(first, EventRankingDialog::PROFILE_BUTTON);
    // Gives a dialog time to open, since checking right after the tap would prove nothing.
    et::stepFrames(3);
    EXPECT_EQ(pomutest::openDialogIn<ProfileFriendDialog>(ranking), nullptr);
    EXPECT_TRUE(ranking->isTapable());
    tapInRow(ranking->getDataSourcePlayer(ssize_t(1)), EventRankingDialog::PROFILE_BUTTON);
    ProfileFriendDialog* profile = nullptr;
    // The condition also stores the dialog it finds, which is answered below before the ranking
    // beneath it.
    ASSERT_TRUE(stepUntil([&] { return (profile = pomutest::openDialogIn<ProfileFriendDialog>(ranking)) != nullptr; }))
        << "a friend's picture opens the friend's profile";
    pomutest::answerDialog(profile, E_RESULT_CANCEL);
    pomutest::answerDialog(ranking, E_RESULT_CANCEL);
}

TEST_F(EventRankingDialogTest, APresentRefusedByTheServerLeavesItsButtonAndAnAcceptedOneSpendsIt)
{
    // Without a record of mine, row 0 is f1 and row 1 is f2.
    replyFriends({{"f1", 1, 3}, {"f2", 2, 3}});
    auto* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);

    // The code in the second argument makes this reply a refusal. The message must then appear in
    // place of the done dialog, and the ranking takes no taps while it is open.
    server.on("/friend/presentClover", pomuserver::Reply("{}", 50007));
    tapInRow(ranking->getDataSourcePlayer(ssize_t(1)), EventRankingDialog::CLOVER_BUTTON);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/friend/presentClover"), 1u);
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
    EXPECT_EQ(pomutest::openDialogIn<CloverPresentDoneDialog>(ranking), nullptr);
    EXPECT_FALSE(ranking->isTapable());
    ASSERT_TRUE(closeMessage());
    ASSERT_TRUE(stepUntil([ranking] { return ranking->isTapable(); })) << "once the friend list is read again";
    EXPECT_TRUE(enabled(ranking->getDataSourcePlayer(ssize_t(1)), EventRankingDialog::CLOVER_BUTTON));

    // Replaces the refusal for the same path. The present now goes to row 0, so the request must
    // name f1.
    server.on("/friend/presentClover", pomuserver::Reply("{}"));
    tapInRow(ranking->getDataSourcePlayer(ssize_t(0)), EventRankingDialog::CLOVER_BUTTON);
    CloverPresentDoneDialog* done = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (done = pomutest::openDialogIn<CloverPresentDoneDialog>(ranking)) != nullptr; }));
    EXPECT_EQ(lastBody("/friend/presentClover")["targetPlayerId"].GetString(), std::string("f1"));
    pomutest::answerDialog(done, E_RESULT_OK);
    // Read after the done dialog is answered: the button is spent, yet the ranking as a whole
    // accepts taps again.
    EXPECT_FALSE(enabled(ranking->getDataSourcePlayer(ssize_t(0)), EventRankingDialog::CLOVER_BUTTON));
    EXPECT_TRUE(ranking->isTapable());
    pomutest::answerDialog(ranking, E_RESULT_CANCEL);
}

} // namespace
} // namespace dialogtest
