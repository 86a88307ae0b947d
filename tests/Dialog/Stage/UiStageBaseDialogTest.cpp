/*
 * Checks the friend ranking list inside the stage dialog: which rows are built, how ranks, holders
 * and buttons look, how the list scrolls and what its buttons open. A test registers friends and
 * scripts the ranking reply, then opens the dialog, which builds its rows from both. The data
 * behind the rows is read through a static getter of UiStageBaseDialog, the visible parts through
 * the player of a row. Tests step a frame after opening before they touch row players.
 */
#include "StageDialogFixture.h"

#include "Core/EventManager.h"
#include "Data/PlayerToPlayerSendData.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "UI/ListLayer.h"

namespace stagetest {
namespace {

// Helpers to script a ranking and to reach the list's rows. `rows` gives the data and `rowPlayer`
// the drawn row, both by the same index from 0, with record holders counted first.
class UiStageBaseDialogTest : public StageDialogTest
{
  protected:
    /// The ranking reply with friend rows (player id, rank) and, when asked, the two record holders.
    void serveRanking(const std::vector<std::pair<std::string, int>>& friends, bool holders)
    {
        std::string rows;
        // The score falls as the rank number grows, so rank 1 gets 9999 and rank 5 gets 9995. A
        // comma goes before each row except the first.
        for (const auto& [id, rank] : friends)
            rows += std::string(rows.empty() ? "" : ",") + R"({"playerId":")" + id + R"(","score":)" +
                    std::to_string(10000 - rank) + R"(,"rank":)" + std::to_string(rank) + "}";
        std::string reply = R"({"worldRank": 3, "friendRanking": [)" + rows + "]";
        if (holders)
            reply += R"(, "worldRecordPlayer": {"playerId":"W-1","userName":"king","score":99999},
                        "monthlyBestScorePlayer": {"playerId":"M-1","userName":"month","score":88888})";
        // The closing brace is added here, after the optional holders, so the JSON is complete in
        // both forms.
        server.on("/stagePlay/stageScoreRanking", pomuserver::Reply(reply + "}"));
    }
    StageInfoDialog* openStage(int stageId)
    {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(stageId);
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    static AnimationPlayer* rowPlayer(StageInfoDialog* dialog, ssize_t row) { return dialog->getDataSourcePlayer(row); }
    // Null when the dialog's list is not a ListLayer.
    static ListLayer* list(StageInfoDialog* dialog) { return dynamic_cast<ListLayer*>(dialog->getList()); }
    static const std::vector<ScoreRankData>& rows() { return UiStageBaseDialog::getRankingRows(); }
};

TEST_F(UiStageBaseDialogTest, FriendsUnknownToTheHolderAreDroppedAndEveryFriendRowCanBeSentAClover)
{
    addFriend("F-1", "one");
    addFriend("F-2", "two");
    addFriend("P-1", "me");
    serveRanking({{"F-1", 1}, {"X-9", 2}, {"F-2", 3}, {"P-1", 4}}, false);
    StageInfoDialog* dialog = openStage(1);
    // Four rows are served, but X-9 was never registered as a friend, so F-1, F-2 and P-1 remain
    // in the order of the reply.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].getPlayerId(), "F-1");
    EXPECT_EQ(rows()[2].getPlayerId(), "P-1");
    ASSERT_NE(list(dialog), nullptr);
    et::stepFrames(1);

    // Without record holders the first row is a friend's: its clover part is a button too.
    AnimationPlayer* first = rowPlayer(dialog, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(isButton(first, UiStageBaseDialog::CLOVER_BUTTON));
    EXPECT_TRUE(first->getButton(UiStageBaseDialog::CLOVER_BUTTON)->isEnabledButton());
    EXPECT_TRUE(isButton(rowPlayer(dialog, 1), UiStageBaseDialog::CLOVER_BUTTON));

    server.on("/friend/presentClover", pomuserver::Reply("{}"));
    tapInPlace(first, UiStageBaseDialog::CLOVER_BUTTON);
    ASSERT_TRUE(stepUntil([&] { return front<CloverPresentDoneDialog>(dialog) != nullptr; }));
    // The std::string makes this a comparison of text. Two plain char pointers would be compared
    // by address.
    EXPECT_EQ(lastBody("/friend/presentClover")["targetPlayerId"].GetString(), std::string("F-1"));
    answer(front<CloverPresentDoneDialog>(dialog), E_RESULT_OK);
    // The row is fetched again, since the list may have been refreshed after the present.
    // FriendInfo must agree that F-1 cannot be sent another.
    EXPECT_FALSE(rowPlayer(dialog, 0)->getButton(UiStageBaseDialog::CLOVER_BUTTON)->isEnabledButton());
    EXPECT_FALSE(FriendInfo::getInstance()->checkPresentClover("F-1"));
}

TEST_F(UiStageBaseDialogTest, RecordHoldersComeFirstAndTheOneInFrontIsSentNothing)
{
    addFriend("F-1", "one");
    serveRanking({{"F-1", 5}}, true);
    StageInfoDialog* dialog = openStage(1);
    // Two holders and one friend. The holders come first whatever the friend's rank is.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].getWorldRecordType(), UiStageBaseDialog::RANK_WORLD_RECORD);
    EXPECT_EQ(rows()[0].getUserName(), "king");
    EXPECT_EQ(rows()[1].getWorldRecordType(), UiStageBaseDialog::RANK_MONTHLY_RECORD);
    // The reply gives the monthly holder no rank, yet the row carries 1.
    EXPECT_EQ(rows()[1].getRank(), 1);
    et::stepFrames(1);
    AnimationPlayer* king = rowPlayer(dialog, 0);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->getPlayAnimeName(), "set_user_1/set_user_king");
    EXPECT_FALSE(isButton(king, UiStageBaseDialog::CLOVER_BUTTON));
    EXPECT_EQ(rowPlayer(dialog, 1)->getPlayAnimeName(), "set_user_1/set_user_monthly");
    EXPECT_TRUE(isButton(rowPlayer(dialog, 2), UiStageBaseDialog::CLOVER_BUTTON));
}

TEST_F(UiStageBaseDialogTest, RanksShowBadgesOrNumbersAndMyOwnRowHasNoCloverPart)
{
    addFriend("F-1", "one");
    addFriend("F-2", "two");
    addFriend("P-1", "me");
    // Recorded before the dialog opens, so that the clover button of F-2 is disabled from the
    // start.
    FriendInfo::getInstance()->addPlayerToPlayerSend("F-2", PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    // Rows follow the reply and are not sorted by rank: 1500 stands in row 1 and my own rank 4 in
    // row 2.
    serveRanking({{"F-1", 2}, {"F-2", 1500}, {"P-1", 4}}, false);
    StageInfoDialog* dialog = openStage(1);
    et::stepFrames(1);
    AnimationPlayer* second = rowPlayer(dialog, 0);
    EXPECT_TRUE(visible(second, "ui_badge_rank_2"));
    EXPECT_FALSE(visible(second, "ui_badge_rank_1"));
    EXPECT_FALSE(visible(second, "num_set_center_num_rank_1"));
    AnimationPlayer* far = rowPlayer(dialog, 1);
    // The number shown stops at 999, so rank 1500 appears as 999.
    EXPECT_EQ(shownNumber(far, "num_set_center_num_rank_1"), 999);
    EXPECT_FALSE(visible(far, "ui_badge_rank_1"));
    EXPECT_FALSE(far->getButton(UiStageBaseDialog::CLOVER_BUTTON)->isEnabledButton()) << "sent one today";
    AnimationPlayer* mine = rowPlayer(dialog, 2);
    // My own row hides the clover part altogether, whereas a friend who was already sent one keeps
    // a disabled button.
    EXPECT_FALSE(visible(mine, UiStageBaseDialog::CLOVER_BUTTON));
    EXPECT_FALSE(visible(mine, "set_usericon_usericon_2"));
    EXPECT_TRUE(visible(far, "set_usericon_usericon_2"));
    EXPECT_FALSE(visible(far, "set_usericon_usericon_1"));
}

TEST_F(UiStageBaseDialogTest, MyRowBeyondTheViewIsScrolledToItsRightEdgeAndTheButtonsStayInBounds)
{
    std::vector<std::pair<std::string, int>> friends;
    for (int i = 1; i <= 6; ++i) {
        addFriend("F-" + std::to_string(i), "f");
        friends.emplace_back("F-" + std::to_string(i), i);
    }
    addFriend("P-1", "me");
    friends.emplace_back("P-1", 7);
    serveRanking(friends, false);
    StageInfoDialog* dialog = openStage(1);
    ListLayer* ranking = list(dialog);
    ASSERT_NE(ranking, nullptr);
    const float view = ranking->getViewSize().width;
    // The offsets below are worked out from this width, so another view size ends the test here.
    ASSERT_EQ(view, 600.0f);
    // My row is the seventh, so its right edge lies at 7 * 196 = 1372 and the offset is 600 - 1372
    // = -772. As it is also the last row, this is the end of the list.
    EXPECT_FLOAT_EQ(ranking->getContentOffset().x, view - 6 * 196.0f - 196.0f);

    AnimationPlayer* buttons = dialog->getMainPlayer()->playerOfPart("scroll_ranking");
    const float end = view - 7 * 196.0f;
    tap(buttons, "button_rank_rank_scroll_r_1");
    // Lets the scrolling finish before the offset is read.
    et::advanceTime(1.0);
    EXPECT_FLOAT_EQ(ranking->getContentOffset().x, end) << "never past the end";
    // Five steps of 196 make 980, more than the 772 to go back, so the last tap runs into the
    // start and must stop at 0.
    for (int i = 0; i < 5; ++i) {
        tap(buttons, "button_rank_rank_scroll_l_1");
        et::advanceTime(1.0);
    }
    EXPECT_FLOAT_EQ(ranking->getContentOffset().x, 0.0f) << "never past the start";
    tap(buttons, "button_rank_rank_scroll_r_1");
    et::advanceTime(1.0);
    // From the start, one tap moves the list by exactly one row width.
    EXPECT_FLOAT_EQ(ranking->getContentOffset().x, -196.0f);
}

TEST_F(UiStageBaseDialogTest, MyRowInsideTheViewLeavesTheListAtItsStart)
{
    addFriend("F-1", "one");
    addFriend("P-1", "me");
    // Two rows take 392 of the 600 wide view, so my row is visible without scrolling.
    serveRanking({{"F-1", 1}, {"P-1", 2}}, false);
    StageInfoDialog* dialog = openStage(1);
    EXPECT_FLOAT_EQ(list(dialog)->getContentOffset().x, 0.0f);
}

TEST_F(UiStageBaseDialogTest, ARankingWithoutRowsHidesTheListAndAFriendUpdateRebuildsIt)
{
    // F-1 is in the reply but not yet registered as a friend, which leaves the ranking without
    // rows.
    serveRanking({{"F-1", 1}}, false);
    StageInfoDialog* dialog = openStage(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "scroll_ranking"));
    addFriend("F-1", "one");
    // The rows are checked with no frame stepped after the event, so they are rebuilt from the
    // ranking already received and not from a new reply.
    EventManager::dispatch("event_UpdateFriend");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].getPlayerId(), "F-1");
}

TEST_F(UiStageBaseDialogTest, AProfileOpensFromARowForAFriendAndForMe)
{
    addFriend("F-1", "one");
    addFriend("P-1", "me");
    serveRanking({{"F-1", 1}, {"P-1", 2}}, false);
    StageInfoDialog* dialog = openStage(1);
    et::stepFrames(1);
    tapInPlace(rowPlayer(dialog, 0), UiStageBaseDialog::PROFILE_BUTTON);
    ProfileFriendDialog* profile = front<ProfileFriendDialog>(dialog);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getProfilePlayerId(), "F-1");
    // The friend's profile is closed first, so that the next lookup finds the dialog opened by the
    // second tap. My own row opens a ProfileDialog instead.
    answer(profile, E_RESULT_OK);
    tapInPlace(rowPlayer(dialog, 1), UiStageBaseDialog::PROFILE_BUTTON);
    EXPECT_NE(front<ProfileDialog>(dialog), nullptr);
}

} // namespace
} // namespace stagetest
