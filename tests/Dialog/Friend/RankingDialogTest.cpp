// The friend ranking against the local game server: its rows and their parts, clover sends and a
// changed friend list, the guest of a running guest event and where its button leads, and a list beneath
// that keeps its own rows while the ranking empties the friend holder.

#include "Dialog/Friend/FriendListFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/EventUnreachedDialog.h"
#include "Dialog/Friend/FriendStageDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"

#include "engine/Label.h"

#include <optional>

namespace stagetest {
namespace {

// Builds on the friend-list base fixture and adds what the ranking tests need: a fixed set of
// friends on the local server, a running guest event, and a player record that has stage 7. The
// helpers only prepare data, so a test calls them before it opens the ranking.
class RankingDialogTest : public FriendListTest
{
  protected:
    /// Me (P-1, rank 2) and five friends: ranks 0, 1, 2, 5 and 1000, last active from an hour to 14 days ago.
    void serveSix(const std::string& moreMembers = "")
    {
        // The ages sit close to the limits of the last-active texts. F-1 is one second past two
        // days and reads as within 3 days, F-9 at 13 days as within 14, and F-2 at exactly 14 days
        // already gets the 15-day text. F-1 and F-2 also carry flag counts, 30/0/2 and 10/4/0, so
        // that each has one zero to hide.
        serveFriends({{"P-1", 2, NOW},
                      {"F-0", 0, NOW - 3'600'000},
                      {"F-1", 1, NOW - 2 * DAY - 1000, 1, 30, 0, 2},
                      {"F-2", 2, NOW - 14 * DAY, 1, 10, 4, 0},
                      {"F-5", 5, NOW - 6 * DAY},
                      {"F-9", 1000, NOW - 13 * DAY}},
                     moreMembers);
    }
    RankingDialog* openRanking() { return openList(RankingDialog::create()); }
    /// The guest event: kind 28 running now, with one guest leading to an event of the kind.
    static void runGuestEvent(int guestEventType)
    {
        // One document carries all three master tables, tied together by the event id g28. Only
        // the guest's eventType varies, as it decides whether the guest's button shows and which
        // close code it leads to.
        rapidjson::Document master;
        master.Parse((R"({"MastEvent":[{"eventId":"g28","eventName":"Guest days"}],
            "MastEventNpc":[{"eventId":"g28","npcId":7,"npcName":"Guest","targetEventId":"ev-9","eventType":)" +
                      std::to_string(guestEventType) + R"(}],
            "MastEventCollabPomu":[{"eventId":"g28","pomuId":31},{"eventId":"g28","pomuId":32}]})")
                         .c_str());
        EventInfo* events = EventInfo::getInstance();
        // The old master rows are dropped first, because the guest test calls this helper once per
        // case with another eventType.
        events->clearAllMaster();
        events->AddEventMastFromJson(master);
        events->AddEventNpcMastFromJson(master);
        events->AddEventCollabPomuMastFromJson(master);
        rapidjson::Document list;
        // The event runs from a day before NOW to a day after it, which makes it current at the
        // fixture's time.
        list.Parse((R"({"eventList":[{"eventId":"g28","eventSubId":0,"type":28,"startDate":)" +
                    std::to_string(NOW - DAY) + R"(,"endDate":)" + std::to_string(NOW + DAY) +
                    R"(,"reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":0}]})")
                       .c_str());
        // A failed ASSERT returns from this helper only; the calling test carries on and then
        // fails where it looks for the guest.
        ASSERT_TRUE(events->setEventListFromJson(list));
    }
    /// Stage 7 cleared (guests show from then on) and my last unlocked map.
    void clearStageSeven(int lastUnlockedMap)
    {
        // Only the stage id and one star are filled in; the other fields of the stage record keep
        // their defaults.
        PlayerStageData stage;
        stage.stageId = 7;
        stage.starCount = 1;
        me->setPlayerStageData(stage);
        me->setLastUnlockedNormalMapId(lastUnlockedMap);
    }
};

TEST_F(RankingDialogTest, RowsGoByRankMyRowFirstOnEqualRanksEachWithItsRankFlagsAndLastActiveText)
{
    serveSix();
    RankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    // The server sends P-1 first, so this order comes from sorting by rank 0, 1, 2, 2, 5, 1000.
    // P-1 and F-2 share rank 2, and my row goes ahead.
    EXPECT_EQ(ids(RankingDialog::getRows()), (std::vector<std::string>{"F-0", "F-1", "P-1", "F-2", "F-5", "F-9"}));
    ASSERT_NE(ranking->getFriendCountLabel(), nullptr);
    // Only the part up to the slash is compared, which leaves the friend limit out of the test.
    EXPECT_EQ(ranking->getFriendCountLabel()->getString().substr(0, 2), "5/") << "my own row not counted";

    struct Case
    {
        // Index into the sorted rows, not into the list the server sends.
        ssize_t row;
        /// The rank badge shown (0: none of the three).
        int badge;
        /// The number of the rank cell, -1 when it shows none.
        int number;
        /// The last-active text; empty for my own row, which has none.
        const char* days;
    };
    // Ranks 1 and 2 show a badge and no number. Rank 5 has no badge and shows 5, rank 1000 is
    // capped at 999, and rank 0 shows neither badge nor number. Rows 2 and 3 both carry badge 2
    // because they share the rank.
    const Case cases[] = {{0, 0, -1, "LS_TEXT_FRIEND_WITHIN_1DAY"}, {1, 1, -1, "LS_TEXT_FRIEND_WITHIN_3DAYS"},
                          {2, 2, -1, ""},                           {3, 2, -1, "LS_TEXT_FRIEND_MORE_15DAYS"},
                          {4, 0, 5, "LS_TEXT_FRIEND_WITHIN_7DAYS"}, {5, 0, 999, "LS_TEXT_FRIEND_WITHIN_14DAYS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        AnimationPlayer* row = rowOf(ranking, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPlayAnimeName(), "set_user_2/set_user_ranking");
        // Checks all three badges and not just the expected one, so a second badge left visible
        // fails too.
        for (int badge = 1; badge <= 3; ++badge)
            EXPECT_EQ(visible(row, "ui_badge_rank_" + std::to_string(badge)), badge == c.badge) << badge;
        EXPECT_EQ(visible(row, "ui_badge_rank_none"), c.badge == 0);
        EXPECT_EQ(shownNumber(row, "num_set_center_num_rank_1"), c.number);
        // An empty text marks my own row. The same flag then decides which of the two icon parts
        // shows and whether there is a clover button.
        const bool mine = std::string(c.days).empty();
        EXPECT_EQ(visible(row, "set_usericon_usericon_1"), mine);
        EXPECT_EQ(visible(row, "set_usericon_usericon_2"), !mine);
        EXPECT_EQ(visible(row, RankingDialog::CLOVER_BUTTON), !mine);
        EXPECT_EQ(firstLabel(row, "systemfont_days"), mine ? "" : getLocalizedString(c.days));
        EXPECT_EQ(firstLabel(row, "systemfont_login"), mine ? "" : getLocalizedString("LS_TEXT_FRIEND_LOGIN"));
    }
    // Flags: a row without great or rainbow flags hides their parts.
    AnimationPlayer* one = rowOf(ranking, 1);
    // Row 1 is F-1 with 30, 0 and 2 flags: the first and third numbers show, and the zero in the
    // middle hides its number, blank and star.
    EXPECT_EQ(shownNumber(one, "num_set_right_num_4digit_1"), 30);
    for (const char* part : {"ui_dialog_blank_5", "num_set_right_num_4digit_2", "ui_icon_star_s_on_1"})
        EXPECT_FALSE(visible(one, part)) << part;
    EXPECT_EQ(shownNumber(one, "num_set_right_num_4digit_3"), 2);
    // Row 3 is F-2 with 10, 4 and 0 flags, the opposite case: the second number shows and the
    // third is hidden with its parts.
    AnimationPlayer* two = rowOf(ranking, 3);
    EXPECT_EQ(shownNumber(two, "num_set_right_num_4digit_2"), 4);
    for (const char* part : {"ui_dialog_blank_6", "num_set_right_num_4digit_3", "ui_icon_star_s_on_2"})
        EXPECT_FALSE(visible(two, part)) << part;

    // The profile icon: mine opens my profile, a friend's that friend's.
    tapInPlace(rowOf(ranking, 2), RankingDialog::PROFILE_BUTTON);
    ProfileDialog* mine = front<ProfileDialog>(ranking);
    ASSERT_NE(mine, nullptr);
    // The profile has to be closed before the next tap, since the following check looks at the
    // dialog in front of the ranking.
    answer(mine, E_RESULT_CANCEL);
    tapInPlace(rowOf(ranking, 4), RankingDialog::PROFILE_BUTTON);
    auto* profile = front<ProfileFriendDialog>(ranking);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getProfilePlayerId(), "F-5");
    answer(profile, E_RESULT_CANCEL);
    // The back key closes with 1, the search button with 201.
    tap(ranking->getMainPlayer()->playerOfPart(RankingDialog::LIST_PART), "button_all_foot_search_1");
    ASSERT_TRUE(waitClosed(ranking));
    EXPECT_EQ(codes.back(), static_cast<EResultCode>(RankingDialog::SEARCH_CODE));
}

TEST_F(RankingDialogTest, ACloverSentDisablesItsButtonAndAChangedFriendListLeavesTheButtonsAsTheServerHoldsThem)
{
    serveSix();
    // The send is recorded locally before the ranking opens, so the button must already be
    // disabled when the row is first drawn.
    FriendInfo::getInstance()->addPlayerToPlayerSend("F-0", PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    RankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(enabled(rowOf(ranking, 0), RankingDialog::CLOVER_BUTTON)) << "presented today already";

    tapInPlace(rowOf(ranking, 1), RankingDialog::CLOVER_BUTTON);
    // The ranking takes no taps from the moment of the send until the notice is answered, which
    // keeps a second send from starting meanwhile.
    EXPECT_FALSE(ranking->isTapable());
    CloverPresentDoneDialog* done = nullptr;
    // The condition stores the dialog it finds, so done is set as soon as the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (done = front<CloverPresentDoneDialog>(ranking)) != nullptr; }));
    EXPECT_EQ(server.requestCount("/friend/presentClover"), 1u);
    EXPECT_EQ(lastBody("/friend/presentClover")["targetPlayerId"].GetString(), std::string("F-1"));
    EXPECT_TRUE(enabled(rowOf(ranking, 1), RankingDialog::CLOVER_BUTTON)) << "until the notice closes";
    answer(done, E_RESULT_OK);
    EXPECT_TRUE(ranking->isTapable());
    // Closing the notice is what brings the button up to date; the local record now refuses a
    // second present to F-1 as well.
    EXPECT_FALSE(enabled(rowOf(ranking, 1), RankingDialog::CLOVER_BUTTON));
    EXPECT_FALSE(FriendInfo::getInstance()->checkPresentClover("F-1"));

    // The friend list changed on the server: F-9 is gone, and the server holds F-1's present and one to F-5
    // made elsewhere, none to F-2.
    server.on("/friend/presentClover",
              pomuserver::Reply(R"({"playerToPlayerSend":[{"playerId":"F-1","sendType":4,"mapId":0},
                                                          {"playerId":"F-5","sendType":4,"mapId":0}]})",
                                50007));
    // F-0 is missing from the new list along with F-9, so the remaining rows move up: F-1 to row
    // 0, P-1 to 1, F-2 to 2 and F-5 to 3.
    serveFriends({{"P-1", 2, NOW}, {"F-1", 1, NOW}, {"F-2", 2, NOW}, {"F-5", 5, NOW}});
    // The ranking still shows the old rows here, so row 3 is F-2. The reply refuses this send with
    // 50007.
    tapInPlace(rowOf(ranking, 3), RankingDialog::CLOVER_BUTTON);
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_UPDATED_FRIEND_LIST"));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_PRESENT_CLOVER"));
    answer(message(), E_RESULT_OK);
    // Answering the message is followed by a reload of the list. The wait lets the requests
    // finish, and the extra frame lets the rows be drawn before they are read.
    ASSERT_TRUE(stepUntilIdle());
    et::stepFrames(1);
    EXPECT_EQ(front<CloverPresentDoneDialog>(ranking), nullptr) << "no notice after a refused send";
    EXPECT_TRUE(ranking->isTapable());
    EXPECT_EQ(ids(RankingDialog::getRows()), (std::vector<std::string>{"F-1", "P-1", "F-2", "F-5"}));
    EXPECT_FALSE(enabled(rowOf(ranking, 0), RankingDialog::CLOVER_BUTTON));
    EXPECT_TRUE(enabled(rowOf(ranking, 2), RankingDialog::CLOVER_BUTTON)) << "the refused send recorded nothing";
    EXPECT_FALSE(enabled(rowOf(ranking, 3), RankingDialog::CLOVER_BUTTON));
    // Two requests in all, one per tap: the refused send is not repeated after the reload.
    EXPECT_EQ(server.requestCount("/friend/presentClover"), 2u);
}

TEST_F(RankingDialogTest, TheGuestOfARunningGuestEventStandsFirstAndItsButtonLeadsToItsEventFromTheSecondMapOn)
{
    struct Case
    {
        const char* name;
        int guestEventType;
        int lastUnlockedMap;
        /// The close code the map is asked for; nullopt when nothing is dispatched.
        std::optional<int> closeCode;
        // Whether the tap opens the notice that the event cannot be reached yet.
        bool unreached;
    };
    // Guest event type 1 leads to close code 402 and type 11 to 403. With only map 1 unlocked the
    // button still shows but opens the notice instead, and type 5 has no button at all.
    const Case cases[] = {
        {"to an event", 1, 2, 402, false},
        {"to a festival", 11, 3, 403, false},
        {"still on the first map", 1, 1, std::nullopt, true},
        {"to nowhere", 5, 2, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runGuestEvent(c.guestEventType);
        clearStageSeven(c.lastUnlockedMap);
        serveSix();
        EventManager events;
        // Collects each dispatched close code with its event id. It is new for every case, so an
        // empty list means that this tap dispatched nothing.
        std::vector<std::pair<int, std::string>> asked;
        events.addMapWndCloseAndOpenEventListener(
            [&asked](int code, const std::string& eventId) { asked.emplace_back(code, eventId); });
        RankingDialog* ranking = openRanking();
        ASSERT_NE(ranking, nullptr);
        ASSERT_NE(ranking->getGuest(), nullptr);
        EXPECT_EQ(ids(RankingDialog::getRows()).front(), "") << "the guest has no player id";
        // The six served rows plus the guest.
        EXPECT_EQ(RankingDialog::getRows().size(), 7u);
        AnimationPlayer* guest = rowOf(ranking, 0);
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->getPlayAnimeName(), "set_user_2/set_npc");
        EXPECT_EQ(ranking->getGuest()->getUserName(), "Guest");
        // The guest is put together from the master tables: the picture id is its npcId 7, the
        // pomu ids come from the collab rows, and the event name label from the event itself.
        EXPECT_EQ(ranking->getGuest()->getPictureId(), 7);
        EXPECT_EQ(ranking->getGuest()->getMyPomuIdList(), (std::vector<int>{31, 32}));
        EXPECT_EQ(pomutest::partLabels(guest, "systemfont_eventname"), std::vector<std::string>{"Guest days"});
        const bool leads = c.guestEventType == 1 || c.guestEventType == 11;
        EXPECT_EQ(visible(guest, RankingDialog::EVENT_BUTTON), leads);
        if (leads) {
            tapInPlace(guest, RankingDialog::EVENT_BUTTON);
            EXPECT_EQ(front<EventUnreachedDialog>(ranking) != nullptr, c.unreached);
            // Where a code is expected there must be exactly one dispatch, and it carries the
            // guest's targetEventId ev-9.
            if (c.closeCode) {
                EXPECT_EQ(asked, (std::vector<std::pair<int, std::string>>{{*c.closeCode, "ev-9"}}));
            } else {
                EXPECT_TRUE(asked.empty());
            }
            if (EventUnreachedDialog* unreached = front<EventUnreachedDialog>(ranking))
                answer(unreached, E_RESULT_OK);
        }
        // A guest is nobody to send to or to show.
        tapInPlace(guest, RankingDialog::CLOVER_BUTTON);
        tapInPlace(guest, RankingDialog::PROFILE_BUTTON);
        // The server's count runs over all cases, so zero here also covers the cases before.
        EXPECT_EQ(server.requestCount("/friend/presentClover"), 0u);
        EXPECT_EQ(front<ProfileFriendDialog>(ranking), nullptr);
        answer(ranking, E_RESULT_CANCEL);
        // The fixture's hold on the dialog is dropped before the check. The rows are static, so
        // rows left behind would show up in the next ranking.
        held = nullptr;
        EXPECT_TRUE(RankingDialog::getRows().empty()) << "emptied with the dialog";
    }
    // Before stage 7 no guest stands in the ranking.
    setPlayer(R"("clover": 5)");
    RankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    // The guest event of the last case is still set and the server still sends the same six; only
    // the player record has changed, so the missing guest is due to stage 7 alone.
    EXPECT_EQ(ranking->getGuest(), nullptr);
    EXPECT_EQ(ids(RankingDialog::getRows()).front(), "F-0");
}

TEST_F(RankingDialogTest, TheBadgesFollowTheirRecordsAndMyRowFollowsMyRecord)
{
    struct Case
    {
        int friendBadge;
        bool invites;
        int64_t nextShare;
        bool newBadge;
        bool shareBadge;
    };
    // The new badge follows the friend badge count, 2 or 0. The clover badge needs both invites
    // switched on and a share time already passed; the second case fails on the time, the third on
    // the invites.
    const Case cases[] = {{2, true, NOW - 1, true, true},
                          {0, true, NOW + DAY, false, false},
                          {0, false, NOW - 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendBadge);
        rapidjson::Document badges;
        badges.Parse((R"({"badgeCountList":[{"badgeId":2,"badgeCount":)" + std::to_string(c.friendBadge) + "}]}")
                         .c_str());
        // Counts, invite switch and share time are all set before the ranking opens, since the
        // badges are read right after opening.
        NoticeInfo::getInstance()->setBadgeCountFromJson(badges);
        manager->setInviteEnabled(c.invites);
        me->setNextShareEnableTime(c.nextShare);
        serveSix();
        RankingDialog* ranking = openRanking();
        ASSERT_NE(ranking, nullptr);
        AnimationPlayer* list = ranking->getMainPlayer()->playerOfPart(RankingDialog::LIST_PART);
        EXPECT_EQ(visible(list, "badge_icon_new"), c.newBadge);
        EXPECT_EQ(visible(list, "badge_clover"), c.shareBadge);
        answer(ranking, E_RESULT_CANCEL);
        held = nullptr;
    }
    // A new name of mine redraws my row from my record.
    RankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    // Changing the record alone is not enough: the event dispatched next tells the open ranking to
    // take the new name over.
    FriendInfo::getInstance()->getMyFriendData()->setUserName("renamed");
    EventManager::dispatch(EventName::EVENT_UPDATE_USER_NAME);
    // Row 2 is mine, as in the sorted order of the first test.
    EXPECT_EQ(RankingDialog::getRows()[2].getUserName(), "renamed");
    EXPECT_NE(rowOf(ranking, 2), nullptr);
}

TEST_F(RankingDialogTest, TheRankingEmptiesTheFriendHolderWhileAListBeneathKeepsItsOwnRows)
{
    serveSix();
    // The map has the friends already.
    FriendInfo::getInstance()->reqFriendList(nullptr);
    ASSERT_TRUE(stepUntilIdle());
    FriendStageDialog* stage = openList(FriendStageDialog::createWithStageId(1));
    ASSERT_NE(stage, nullptr);
    // The stage list has no row for me, hence five rows against the ranking's six.
    ASSERT_EQ(ids(FriendStageDialog::getRows()), (std::vector<std::string>{"F-0", "F-1", "F-2", "F-5", "F-9"}));
    // The server answers the ranking only later; meanwhile the holder is empty.
    server.setDelay(std::chrono::milliseconds(300));
    RankingDialog* ranking = RankingDialog::create();
    ASSERT_NE(ranking, nullptr);
    // Opened directly and not through openRanking, so that the test can look at the rows before
    // the delayed reply arrives.
    opener->openDialog(ranking, nullptr, 0, nullptr);
    et::stepFrames(5);
    // Opening the ranking clears the shared holder at once, without waiting for the reply.
    EXPECT_TRUE(FriendInfo::getInstance()->getFriendDataMap().empty());
    EXPECT_TRUE(RankingDialog::getRows().empty()) << "empty until the reply";
    ASSERT_EQ(FriendStageDialog::getRows().size(), 5u) << "the list beneath keeps its copies";
    EXPECT_EQ(FriendStageDialog::getRows()[1].getUserName(), "name-F-1");
    // Reloading while the holder is empty shows that the cells are drawn from the list's own
    // copies.
    stage->getList()->reloadData();
    EXPECT_NE(rowOf(stage, 4), nullptr) << "and draws them";
    server.setDelay(std::chrono::milliseconds(0));
    // The reply already under way arrives during this wait; it fills the ranking and leaves the
    // stage list at its five rows.
    ASSERT_TRUE(stepUntilIdle());
    et::stepFrames(1);
    EXPECT_EQ(RankingDialog::getRows().size(), 6u);
    EXPECT_EQ(FriendStageDialog::getRows().size(), 5u);
}

} // namespace
} // namespace stagetest
