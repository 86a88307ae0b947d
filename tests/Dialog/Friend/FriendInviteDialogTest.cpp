// The friend-invitation results: the notices a campaign's invited players bring, one player after another,
// answered one by one as a player would, and where the chain ends; and the notice of who invited me.

#include "Dialog/Friend/FriendListFixture.h"
#include "Dialog/FriendDataFixture.h"

#include "Data/FriendInviteInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendInviteBase.h"
#include "Dialog/Friend/FriendInviteDialog.h"
#include "Dialog/Friend/RankingDialog.h"

namespace stagetest {
namespace {

// Provides the campaign and the invited players, and plays a whole chain of dialogs into a list of
// names, so that each case can be written as the sequence expected on screen.
class FriendInviteDialogTest : public FriendListTest
{
  protected:
    /// The campaign that started yesterday: the first `rewarded` invitations earn their reward.
    static void runCampaign(int rewarded)
    {
        rapidjson::Document master;
        master.Parse((R"({"MastEventInvite":[{"eventId":"inv1","eventName":"Invite","startDate":)" +
                      std::to_string(NOW - DAY) + R"(,"inviteCount":)" + std::to_string(rewarded) + "}]}")
                         .c_str());
        FriendInviteInfo::getInstance()->AddEventInviteMastFromJson(master);
    }
    static void invited(int inviteCount, int friendStatus)
    {
        // Everything is derived from the invite count, so the players of a case stay distinct:
        // count 3 gives I-3, name-I-3 and an amount of 30.
        const std::string id = "I-" + std::to_string(inviteCount);
        FriendInviteInfo::getInstance()->addInvitePlayerData(id, "name-" + id, 1, 0, 0, "", 0, friendStatus, 502, 0,
                                                             10 * inviteCount, inviteCount);
    }
    /// Runs a chain, answering every dialog in front of the window in turn; the names of the dialogs in the
    /// order they showed, and whether done ran (once) after the last.
    std::vector<std::string> answerChain(const std::function<void(BaseWnd*, const std::function<void()>&)>& chain)
    {
        std::vector<std::string> shown;
        int done = 0;
        chain(opener, [&done] { ++done; });
        // The limit of 20 ends a chain that would never finish; the longest one expected here has
        // six dialogs.
        for (int step = 0; step < 20 && done == 0; ++step) {
            BaseWnd* dialog = nullptr;
            // Waits for whichever comes first, another dialog or the end of the chain. The loop is
            // left when neither arrives, and also when done ran with no dialog open.
            if (!stepUntil([&] { return (dialog = pomutest::openDialogIn<BaseWnd>(opener)) != nullptr || done; }))
                break;
            if (!dialog)
                break;
            // Notices are named by their layout and the friend window by its tab, since the tab is
            // part of what a case expects. A dialog of another kind becomes "?", which matches no
            // expected list.
            if (auto* notice = dynamic_cast<FriendInviteBase*>(dialog))
                shown.push_back(notice->getLayoutName());
            else if (auto* window = dynamic_cast<FriendDialog*>(dialog))
                shown.push_back("friend window tab " + std::to_string(window->getTabType()));
            else if (dynamic_cast<RankingDialog*>(dialog))
                shown.push_back("ranking");
            else
                shown.push_back("?");
            EXPECT_EQ(done, 0) << "done only after the last dialog";
            answer(dialog, E_RESULT_OK);
        }
        EXPECT_TRUE(stepUntilIdle());
        // Checked after everything has settled, so a second call that came late would be counted
        // too.
        EXPECT_EQ(done, 1);
        return shown;
    }
};

TEST_F(FriendInviteDialogTest, EachInvitedPlayersStatusesGiveTheirNoticesAndTheLastPlayerDecidesTheEnd)
{
    // Some chains end in the friend window, which loads this list when it opens.
    server.on("/friend/friendOfferList", pomuserver::Reply("{}"));
    struct Case
    {
        // Statuses 1 and 2 bring the full notice, 0 and 3 the accept notice, and 4 none. Counts up
        // to 2 bring the reward notice first; higher counts use the "_2" layouts without it. The
        // chain ends in the friend window if the last player's list was full, otherwise in the
        // ranking.
        const char* name;
        /// (invite count, friend status) of each invited player, in the server's order.
        std::vector<std::pair<int, int>> players;
        std::vector<std::string> shown;
    };
    // Two invitations earn their reward; three invitations earn a bonus.
    const Case cases[] = {
        {"rewarded, friends",
         {{1, 3}},
         {"dlg_invite_1_get", "dlg_invite_4_friend_accept", "ranking"}},
        {"rewarded, a list full",
         {{1, 1}},
         {"dlg_invite_1_get", "dlg_invite_3_friend_full", "friend window tab 2"}},
        {"beyond the reward: full, then friends, then nothing to tell",
         {{3, 2}, {4, 0}, {5, 4}},
         {"dlg_invite_5_friend_full_2", "dlg_invite_6_friend_accept_2", "ranking"}},
        {"the bonus follows a rewarded invitation only",
         {{1, 4}, {2, 3}, {3, 1}},
         {"dlg_invite_1_get", "dlg_invite_1_get", "dlg_invite_2_bonus", "dlg_invite_4_friend_accept",
          "dlg_invite_5_friend_full_2", "friend window tab 2"}},
        {"only a player with nothing to tell", {{6, 4}}, {"ranking"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendInviteInfo* invites = FriendInviteInfo::getInstance();
        // The holder is shared by all cases, so the old campaign and players must go before the
        // new ones are added.
        invites->clearAllMaster();
        invites->clearInviteData();
        runCampaign(2);
        // Bonus records exist for counts 2 and 3, but only the first can show. In the fourth case
        // player 2 is within the two rewarded invitations and gets the bonus after the reward,
        // while player 3 is beyond them and gets none.
        invites->addAchievementRewardData(2, 512, 0, 50);
        invites->addAchievementRewardData(3, 512, 0, 80);
        for (const auto& [count, status] : c.players)
            invited(count, status);
        EXPECT_EQ(answerChain([](BaseWnd* w, const std::function<void()>& d) {
                      FriendInviteDialog::dispFriendInviteDialog(w, d);
                  }),
                  c.shown);
    }
}

TEST_F(FriendInviteDialogTest, WithoutACampaignOrInvitedPlayersNothingShowsAndDoneRunsAtOnce)
{
    FriendInviteInfo* invites = FriendInviteInfo::getInstance();
    // Both kinds of data are present, so the missing campaign alone explains why nothing shows.
    invited(1, 3);
    invites->addInvitedMeData("inv1", "M-1", "inviter", 1, 0, 0, "", 0, 3, 502, 0, 10);
    for (auto entry : {&FriendInviteDialog::dispFriendInviteDialog, &FriendInviteDialog::dispFriendInvitedMeDialog}) {
        int done = 0;
        entry(opener, [&done] { ++done; });
        // Checked without stepping a frame, so done has to run inside the call itself.
        EXPECT_EQ(done, 1) << "no campaign runs";
        EXPECT_EQ(pomutest::openDialogIn<BaseWnd>(opener), nullptr);
    }
    runCampaign(2);
    // Now the campaign runs and the invited players are gone, which is the other way for the chain
    // to be empty.
    invites->clearInviteData();
    int done = 0;
    FriendInviteDialog::dispFriendInviteDialog(opener, [&done] { ++done; });
    EXPECT_EQ(done, 1) << "nobody invited";
}

TEST_F(FriendInviteDialogTest, TheInvitedPlayerIsToldWhoInvitedThemAndWhetherTheyBecameFriends)
{
    runCampaign(2);
    struct Case
    {
        int friendStatus;
        const char* second;
    };
    // Unlike the chain for invited players, status 4 shows the accept notice here, and no ranking
    // or friend window follows the second notice.
    for (const Case& c : {Case{1, "dlg_invited_2_friend_full"}, Case{2, "dlg_invited_2_friend_full"},
                          Case{3, "dlg_invited_2_friend_accept"}, Case{4, "dlg_invited_2_friend_accept"}}) {
        SCOPED_TRACE(c.friendStatus);
        // Every case records the inviter again under the same event id, and the chain must follow
        // the status given last.
        FriendInviteInfo::getInstance()->addInvitedMeData("inv1", "M-1", "inviter", 1, 0, 0, "", 0, c.friendStatus,
                                                          502, 0, 10);
        EXPECT_EQ(answerChain([](BaseWnd* w, const std::function<void()>& d) {
                      FriendInviteDialog::dispFriendInvitedMeDialog(w, d);
                  }),
                  (std::vector<std::string>{"dlg_invited_1_get", c.second}));
    }
}

} // namespace
} // namespace stagetest

namespace dialogtest {
namespace {

// A separate suite for single notices, which are built directly from records without a campaign or
// a chain.
class FriendInviteBaseTest : public FriendDataTest
{
};

TEST_F(FriendInviteBaseTest, EachNoticeShowsItsPlayerAndTheAmountWhereItHasItsPart)
{
    FriendInviteInfo* invites = FriendInviteInfo::getInstance();
    invites->addInvitePlayerData("I-1", "Ann", 3, 0, 0, "", 0, 3, 502, 0, 25, 1);
    invites->addAchievementRewardData(3, 512, 0, 80);
    invites->addInvitedMeData("inv1", "M-1", "Bob", 4, 0, 0, "", 0, 3, 502, 0, 15);
    // Both pointers refer to records kept by the holder, so they are taken after all data has been
    // added and nothing is cleared while the cases use them.
    const InvitePlayerData* player = invites->getInvitePlayerDataList().front().get();
    const InvitedMeData* inviter = invites->getInvitedMeData("");
    struct Case
    {
        std::function<FriendInviteBase*()> make;
        const char* name;
        /// The amount shown, -1 for a notice without its part.
        int amount;
    };
    const Case cases[] = {
        {[player] { return FriendInviteGet::createWithPlayerData(player); }, "Ann", 25},
        {[player] { return FriendInviteFull::createWithPlayerData(player); }, "Ann", -1},
        {[player] { return FriendInviteAccept::createWithPlayerData(player); }, "Ann", -1},
        {[player] { return FriendInviteGetFull::createWithPlayerData(player); }, "Ann", -1},
        {[player] { return FriendInviteGetAccept::createWithPlayerData(player); }, "Ann", -1},
        {[inviter] { return FriendInvitedGet::createWithMeData(inviter); }, "Bob", 15},
        {[inviter] { return FriendInvitedFull::createWithMeData(inviter); }, "Bob", -1},
        {[inviter] { return FriendInvitedAccept::createWithMeData(inviter); }, "Bob", -1},
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        FriendInviteBase* notice = open(c.make(), &codes);
        // This has to come before the trace line, which already calls the notice.
        ASSERT_NE(notice, nullptr);
        SCOPED_TRACE(notice->getLayoutName());
        AnimationPlayer* layout = nested(notice->getMainPlayer(), notice->getLayoutName());
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(boxText(layout, "systemfont"), c.name);
        EXPECT_EQ(number(layout, "num_set_right_num_2digit_1"), c.amount);
        tap(layout, "button_common_ok_1");
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes, std::vector<int>{0});
    }
    // The bonus has no player. It shows the invite count it was earned for, 3, and its amount, 80,
    // both from the reward record.
    FriendInviteBonus* bonus = open(FriendInviteBonus::createWithRewardData(invites->getAchievementRewardData(3)));
    ASSERT_NE(bonus, nullptr);
    AnimationPlayer* layout = nested(bonus->getMainPlayer(), "dlg_invite_2_bonus");
    EXPECT_EQ(number(layout, "num_set_right_num_invite_1"), 3);
    EXPECT_EQ(number(layout, "num_set_right_num_2digit_1"), 80);
    EXPECT_EQ(FriendInviteGet::createWithPlayerData(nullptr), nullptr) << "no record, no notice";
}

} // namespace
} // namespace dialogtest
