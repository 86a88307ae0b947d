// The festival point ranking against the local game server's "/eventFes/fesPointRanking": the rows it
// reads, the reward my place's band gives, the profiles its rows open and the band rewards' dialog.

#include "Dialog/Fest/FestDialogFixture.h"

#include "Dialog/Fest/FestPointRankingDialog.h"
#include "Dialog/Fest/FestPointRankingRewardDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/ListLayer.h"

namespace dialogtest {
namespace {

using festtest::festPlayer;
using festtest::festRanking;
using festtest::festTerm;

// One ranking entry without a trailing comma; callers put the commas between entries themselves.
std::string pointEntry(const std::string& id, int rank, int points)
{
    return R"({"playerId":")" + id + R"(","rank":)" + std::to_string(rank) + R"(,"fesPoint":)" +
           std::to_string(points) + "}";
}

// The entries come already joined, while the players are joined here. Entries and players are
// separate lists in the reply, so a test can rank somebody the player list does not contain.
std::string pointReply(const std::string& entries, const std::vector<std::string>& players)
{
    std::string people;
    for (const std::string& player : players)
        people += (people.empty() ? "" : ",") + player;
    return R"({"fesPointRankingList":[)" + entries + R"(],"fesPlayerList":[)" + people + "]}";
}

class FestPointRankingDialogTest : public FestDialogTest
{
  protected:
    // The reply is registered before the dialog is created, since opening it sends the request.
    // Stepping until idle lets the answer arrive, so callers can read the rows at once.
    FestPointRankingDialog* openPoints(const std::string& reply)
    {
        server.on("/eventFes/fesPointRanking", pomuserver::Reply(reply));
        auto* dialog = open(FestPointRankingDialog::createWithEventId(festtest::EVENT_ID));
        EXPECT_TRUE(stepUntilIdle());
        return dialog;
    }
    static AnimationPlayer* row(FestPointRankingDialog* dialog, ssize_t idx)
    {
        return dialog->getDataSourcePlayer(idx);
    }
};

// The reward shown depends on two replies: my result in the running term from the festival
// ranking, and my place from the point ranking. The first is sent once before the loop and the
// second is replaced for each case.
TEST_F(FestPointRankingDialogTest, TheRowsComeWithTheReplyAndMyPlacesBandShowsItsRewardWhileIJoinedARunningTerm)
{
    struct Case
    {
        int place;
        bool shown;
    };
    // Places 8 and 9 fall in a band with a reward, and 21 does not.
    const Case cases[] = {{8, true}, {9, true}, {21, false}};
    sendRanking(festRanking({festTerm(2, 3, 1, 5)}));
    for (const Case& c : cases) {
        auto* dialog = openPoints(pointReply(pointEntry("a", 1, 900) + "," + pointEntry("me", c.place, 100),
                                             {festPlayer("a"), festPlayer("me")}));
        ASSERT_EQ(FestPointRankingDialog::getRows().size(), 2u) << c.place;
        EXPECT_EQ(visible(dialog->getPage(), "set_fes_cnt_reward_now"), c.shown) << c.place;
        // Closing comes before the check below because the rows are static and not held by one
        // dialog. They are emptied with it, so the next case starts without old rows.
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
        EXPECT_TRUE(FestPointRankingDialog::getRows().empty()) << "emptied with the dialog";
    }
}

// Place 8 showed its reward in the test above. What differs here is that no festival ranking is
// sent, so the joined result is missing and the reward stays hidden.
TEST_F(FestPointRankingDialogTest, WithoutMyTermsResultNoRewardShowsAndAPlaceOver999ShowsAs999)
{
    // Place 8 has a band with rewards, but I hold no result of the running term.
    auto* dialog = openPoints(pointReply(pointEntry("me", 8, 900) + "," + pointEntry("far", 2000, 3),
                                         {festPlayer("me"), festPlayer("far")}));
    EXPECT_FALSE(visible(dialog->getPage(), "set_fes_cnt_reward_now")) << "not joined";
    // The place is capped for display, 2000 showing as 999, while the points beside it are shown
    // as sent.
    EXPECT_EQ(number(nested(row(dialog, 1), "set_rank"), "num_rank_fes"), 999);
    EXPECT_EQ(number(row(dialog, 1), "num_set_right_num_6digit_1"), 3);
    EXPECT_EQ(number(row(dialog, 0), "num_set_right_num_6digit_1"), 900);
}

// The dialog stays open while a second reply, from another request, replaces the ranking beneath
// it. Rows built from the first reply would be out of date, so getRows() and the row players must
// both follow the new data.
TEST_F(FestPointRankingDialogTest, AnotherReplyRebuildsTheRowsBeforeTheyAreRead)
{
    auto* dialog = openPoints(pointReply(pointEntry("me", 1, 900), {festPlayer("me")}));
    ASSERT_EQ(FestPointRankingDialog::getRows().size(), 1u);
    // The term ranking's reply replaces the point ranking too.
    sendRanking(festRanking({festTerm(2, 3, 1, 5)}, "", {festPlayer("me")},
                            pointEntry("me", 4, 50) + "," + pointEntry("b", 5, 40)));
    // The count goes from 1 to 2 although "b" is missing from the player list, so an entry without
    // a player still gets its row, with its 40 points.
    ASSERT_EQ(FestPointRankingDialog::getRows().size(), 2u);
    EXPECT_EQ(FestPointRankingDialog::getRows()[0]->getRank(), 4);
    EXPECT_EQ(number(row(dialog, 1), "num_set_right_num_6digit_1"), 40);
}

// Three rows cover the three outcomes of a tap on the icon: my own profile, the friend profile for
// "stranger", and nothing for "gone", the deleted player.
TEST_F(FestPointRankingDialogTest, AnotherPlayersRowOpensTheFriendProfileWhateverTheStatusAndADeletedOneNothing)
{
    auto* dialog = openPoints(pointReply(pointEntry("me", 1, 9) + "," + pointEntry("stranger", 2, 8) + "," +
                                             pointEntry("gone", 3, 7),
                                         {festPlayer("me"), festPlayer("stranger", 3), festPlayer("gone", 2, 1)}));
    tap(row(dialog, 0), "button_dummy_prof_icon");
    ASSERT_NE(find<ProfileDialog>(dialog), nullptr);
    // Each profile is closed before the next tap. One left open would be found by the search for
    // any BaseDialog further down.
    pomutest::answerDialog(find<ProfileDialog>(dialog), E_RESULT_OK);
    tap(row(dialog, 1), "button_dummy_prof_icon");
    ASSERT_NE(find<ProfileFriendDialog>(dialog), nullptr);
    pomutest::answerDialog(find<ProfileFriendDialog>(dialog), E_RESULT_OK);
    tap(row(dialog, 2), "button_dummy_prof_icon");
    et::stepFrames(3);
    // Searching for the base class rules out a dialog of any kind, not just the two profiles. The
    // three frames before it give one time to open.
    EXPECT_EQ(find<BaseDialog>(dialog), nullptr);

    // The band rewards open from the page's own button and not from a row, and they work after the
    // tap that opened nothing.
    tap(dialog->getPage(), "button_fes_rankreward");
    auto* bands = find<FestPointRankingRewardDialog>(dialog);
    ASSERT_NE(bands, nullptr);
    pomutest::answerDialog(bands, E_RESULT_CANCEL);
}

} // namespace
} // namespace dialogtest
