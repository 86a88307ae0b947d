// The festival's term rankings and their rewards, opened on the dialog layer and fed by the local game
// server's "/eventFes/fesRanking": pages per term by the festival's clock, my reward now, the rows, the
// profiles their icons open, the barred player, and the buttons to the rewards and the point ranking.

#include "Dialog/Fest/FestDialogFixture.h"

#include "Data/FestData.h"
#include "Dialog/Fest/FestPointRankingDialog.h"
#include "Dialog/Fest/FestRankRewardTab.h"
#include "Dialog/Fest/FestRankingDialog.h"
#include "Dialog/Fest/FestRankingRewardDialog.h"
#include "Dialog/Fest/FestRankingTab.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "Dialog/Profile/ProfileOtherFestDialog.h"
#include "Core/LocalizedManager.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"

namespace dialogtest {
namespace {

using festtest::festEntry;
using festtest::festPlayer;
using festtest::festRanking;
using festtest::festTerm;
using festtest::festTermOf;

// Drives the ranking dialog through its request, its replies and taps, and checks what the pages
// then draw. A test builds a reply from festRanking and its terms, moves the device clock where a
// term's state matters, and opens the dialog through openRanking, which waits until the server is
// idle again. From there page finds a term's tab, and row and rows look into that tab's list. The
// order matters: clock and reply come before the opening, and page finds nothing until a reply has
// made the tabs.
class FestRankingDialogTest : public FestDialogTest
{
  protected:
    /// The dialog opened on a tab, its pages made from the server's reply.
    FestRankingDialog* openRanking(int term, const std::string& reply)
    {
        // Opening the dialog sends the request, so the answer has to be in place first, or the
        // pages would be built from whatever the server answered before.
        answerRanking(reply);
        auto* dialog = open(FestRankingDialog::createWithTabType(term));
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns the dialog. After a timeout the test goes on, possibly with a dialog that
        // has no pages.
        EXPECT_TRUE(stepUntilIdle());
        return dialog;
    }
    static FestRankingTab* page(FestRankingDialog* dialog, int term)
    {
        // The tabs are keyed by their button's name, with terms counted from 1. A term without a
        // tab gives null, and so does a tab of another type, because the cast fails.
        const auto found = dialog->getTabs().find(FestRankingBaseDialog::getTabButtonName(term));
        return found == dialog->getTabs().end() ? nullptr : dynamic_cast<FestRankingTab*>(found->second);
    }
    // Indexes start at 0, so in a ranking that begins at place 1, place 25 is row 24. The list
    // keeps no cell for a row far out of view, so scroll there before reading a late row.
    static AnimationPlayer* row(FestRankingTab* tab, ssize_t idx)
    {
        ListLayer* list = tab ? tab->getListLayer() : nullptr;
        return list ? UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx)) : nullptr;
    }
    static ssize_t rows(FestRankingTab* tab)
    {
        ListLayer* list = tab ? tab->getListLayer() : nullptr;
        // -1 tells a page without a list from a page whose list has no rows, which gives 0.
        return list ? list->getDataSource()->numberOfCellsInTableView(list) : -1;
    }
    static int rankShown(AnimationPlayer* row) { return number(nested(row, "set_rank"), "num_rank_fes"); }
};

TEST_F(FestRankingDialogTest, ItsPagesComeWithEachRankingReplyAndTermFourOpensTheLastTab)
{
    answerRanking(festRanking({festTerm(1, 5, 1, 10), festTerm(2, 3, 1, 10)}));
    // Holding the replies keeps the dialog in the state between its request and the answer, so
    // that the missing pages can be seen before the release.
    server.holdReplies();
    auto* dialog = open(FestRankingDialog::createWithTabType(4));
    EXPECT_TRUE(dialog->getTabs().empty()) << "no page before the reply";
    server.releaseReplies();
    ASSERT_TRUE(stepUntilIdle());
    // The reply carries two terms, yet three pages are made: a term without a ranking still gets
    // its tab. Opened with 4, the dialog lands on tab 3.
    ASSERT_EQ(dialog->getTabs().size(), 3u);
    EXPECT_EQ(dialog->getChosenTab(), 3);
    EXPECT_TRUE(visible(dialog->getPage(), "dlg_fes_tab_ranking_c"));
    EXPECT_FALSE(visible(dialog->getPage(), "dlg_fes_tab_ranking_a"));
    ASSERT_NE(page(dialog, 2)->getListLayer(), nullptr);
    EXPECT_EQ(rows(page(dialog, 2)), 10);

    // A later reply makes the pages again from its data and opens the initial tab.
    tap(dialog->getPage(), "button_fes_tab_fes_tab_a");
    // Leaving tab 3 first gives the check after the next reply its force; otherwise a dialog that
    // kept its tab would pass as well.
    EXPECT_EQ(dialog->getChosenTab(), 1);
    sendRanking(festRanking({festTerm(1, 5, 1, 4), festTerm(2, 3, 1, 6)}));
    EXPECT_EQ(dialog->getChosenTab(), 3);
    EXPECT_EQ(rows(page(dialog, 2)), 6);
}

TEST_F(FestRankingDialogTest, PagesMadeAgainByALaterReplyLeaveNoListOrNoticeOfTheOldOnesBehind)
{
    // The second term aggregates: a list, the aggregation notice and the not-started notice.
    GameManager::setDeviceClock([] { return festtest::secondTermEnd(NOW) - 10 * festtest::MINUTE; });
    auto* dialog = openRanking(2, festRanking({festTerm(1, 5, 1, 10), festTerm(2, 3, 1, 10)}));
    sendRanking(festRanking({festTerm(1, 5, 1, 4), festTerm(2, 3, 1, 6)}));
    // The same reply goes in twice, so a page that failed to remove its old parts would hold
    // several of them by the time they are counted.
    sendRanking(festRanking({festTerm(1, 5, 1, 4), festTerm(2, 3, 1, 6)}));
    const char* const parts[] = {"dlg_fes_tab_ranking_a", "dlg_fes_tab_ranking_b", "dlg_fes_tab_ranking_c"};
    for (int term = 1; term <= 3; ++term) {
        SCOPED_TRACE(term);
        AnimationPlayer* pagePlayer = nested(dialog->getPage(), parts[term - 1]);
        ASSERT_NE(pagePlayer, nullptr);
        AnimationPartSprite* anchor = pagePlayer->spriteOfPart("anc_list_item");
        ASSERT_NE(anchor, nullptr);
        // Lists hang from the page's "anc_list_item" part while notices are direct children of the
        // page's player, so the two are counted under different parents. Adding the comparison's
        // result counts the children that have the type.
        size_t lists = 0;
        for (engine::Node* child : anchor->getChildren())
            lists += dynamic_cast<ListLayer*>(child) != nullptr;
        size_t notices = 0;
        for (engine::Node* child : pagePlayer->getChildren())
            notices += dynamic_cast<AnimationPlayer*>(child) != nullptr;
        const FestRankingTab* shown = page(dialog, term);
        ASSERT_NE(shown, nullptr);
        // The tab's own state gives the expected count. At this clock term 1 has a list and no
        // notice, and terms 2 and 3 have a notice and no list, so leftovers show up as a count
        // above that.
        EXPECT_EQ(lists, shown->getListLayer() ? 1u : 0u);
        EXPECT_EQ(notices, shown->getNotice().empty() ? 0u : 1u);
    }
    EXPECT_EQ(rows(page(dialog, 1)), 4);
}

TEST_F(FestRankingDialogTest, DuringTheSecondTermsAggregationItsTabShowsTheNoticeTheFirstItsListTheLastNotStarted)
{
    // Ten minutes before the second term's end lies inside its aggregation. The clock moves before
    // the dialog opens, because the pages are made while the reply is handled.
    GameManager::setDeviceClock([] { return festtest::secondTermEnd(NOW) - 10 * festtest::MINUTE; });
    auto* dialog = openRanking(2, festRanking({festTerm(1, 5, 1, 10), festTerm(2, 3, 1, 10)}));
    // Checks the test's own ground first: if the fixture's times moved, this line fails before the
    // notices do and points to the clock instead of the pages.
    ASSERT_EQ(events()->getFestStatus(festtest::EVENT_ID), EventInfo::FEST_STATUS_AGGREGATE);
    EXPECT_EQ(dialog->getChosenTab(), 2);
    EXPECT_NE(page(dialog, 1)->getListLayer(), nullptr);
    EXPECT_EQ(page(dialog, 1)->getNotice(), "");
    EXPECT_EQ(page(dialog, 2)->getListLayer(), nullptr);
    EXPECT_EQ(page(dialog, 2)->getNotice(), FestRankingTab::NOTICE_AGGREGATE);
    EXPECT_EQ(page(dialog, 3)->getListLayer(), nullptr);
    EXPECT_EQ(page(dialog, 3)->getNotice(), FestRankingTab::NOTICE_NOT_STARTED);
}

TEST_F(FestRankingDialogTest, MyRewardNowShowsOnlyOnTheRunningTermsTabWhileIJoinedAndAmRanked)
{
    struct Case
    {
        const char* name;
        std::string myEntry;
        int tab;
        bool shown;
    };
    // The term gives my rank as 5 in these four cases, so the entry and the opened tab make the
    // difference. The last case shows that the rank is not enough: with no entry of mine among the
    // rows, no reward is shown.
    const Case cases[] = {
        {"ranked, running tab", festEntry("me", 5, 900, 1), 2, true},
        {"ranked, earlier tab", festEntry("me", 5, 900, 1), 1, false},
        {"not counted", festEntry("me", 5, 900, 0), 2, false},
        {"not in the ranking", festEntry("other", 5, 900, 1), 2, false},
    };
    for (const Case& c : cases) {
        auto* dialog = openRanking(c.tab, festRanking({festTerm(1, 5, 1, 3), festTermOf(2, 5, c.myEntry)}));
        EXPECT_EQ(visible(dialog->getPage(), "set_fes_reward_now"), c.shown) << c.name;
        pomutest::answerDialog(dialog, E_RESULT_OK);
    }
}

TEST_F(FestRankingDialogTest, RowsShowPlacesUpTo999AndAnUncountedEntryAsNothingAndTheListFindsMyRow)
{
    std::string entries;
    // Thirty entries fill rows 0 to 29. Mine is place 25, so it stands at row 24 with 1000 - 25 =
    // 975 points, far enough down that the list has to scroll to show it.
    for (int rank = 1; rank <= 30; ++rank)
        entries += festEntry(rank == 25 ? "me" : "p" + std::to_string(rank), rank, 1000 - rank) + ",";
    // Two special entries follow: row 30 has place 1500, beyond what the row can show, and row 31
    // is uncounted although it carries place 31 and 55 points.
    entries += festEntry("far", 1500, 7) + "," + festEntry("idle", 31, 55, 0);
    auto* dialog = openRanking(2, festRanking({festTermOf(2, 25, entries), festTerm(1, 0, 1, 20)},
                                              "", {festPlayer("me"), festPlayer("far"), festPlayer("idle")}));
    ListLayer* list = page(dialog, 2)->getListLayer();
    ASSERT_NE(list, nullptr);
    // The list opened scrolled to my row, which is why row 24 has a cell and row 0 has none.
    EXPECT_NE(list->cellAtIndex(24), nullptr) << "my row in view";
    EXPECT_EQ(list->cellAtIndex(0), nullptr);
    // The first term gives me rank 0 and has no row of mine, so its list stays at the minimum
    // offset, which is where it starts.
    ListLayer* other = page(dialog, 1)->getListLayer();
    EXPECT_EQ(other->getContentOffset().y, other->minContainerOffset().y) << "without my row: the start";

    // The maximum offset is the list's end. Rows 30 and 31 have no cells to read until they are
    // scrolled into view.
    list->setContentOffset(list->maxContainerOffset());
    ASSERT_NE(row(page(dialog, 2), 31), nullptr);
    // Place 1500 is drawn as 999 while its 7 points are drawn as they are.
    EXPECT_EQ(rankShown(row(page(dialog, 2), 30)), 999);
    EXPECT_EQ(number(row(page(dialog, 2), 30), "num_set_right_num_9digit_1"), 7);
    EXPECT_TRUE(visible(nested(row(page(dialog, 2), 31), "set_rank"), "ui_badge_rank_fes_99")) << "rank 0";
    EXPECT_EQ(number(row(page(dialog, 2), 31), "num_set_right_num_9digit_1"), 0);
}

TEST_F(FestRankingDialogTest, AProfileIconOpensTheProfileByFriendStatusAndNothingForAnUnknownOrDeletedPlayer)
{
    // "unknown" has an entry here but no player record in the reply below, and "gone" has a record
    // marked as deleted. These are the two icons that must stay quiet.
    const std::string entries = festEntry("me", 1, 9) + "," + festEntry("friend", 2, 8) + "," +
                                festEntry("member", 3, 7) + "," + festEntry("stranger", 4, 6) + "," +
                                festEntry("gone", 5, 5) + "," + festEntry("unknown", 6, 4);
    auto* dialog = openRanking(2, festRanking({festTermOf(2, 1, entries)}, "",
                                              {festPlayer("me"), festPlayer("friend", 2), festPlayer("member", 1),
                                               festPlayer("stranger", 3), festPlayer("gone", 2, 1)}));
    struct Case
    {
        ssize_t row;
        std::function<bool()> opened;
    };
    // Row 0 is mine and opens my own profile. The other rows follow the second argument of
    // festPlayer: 2 opens ProfileFriendDialog, 1 ProfileOtherFestDialog and 3 ProfileOtherDialog.
    const Case cases[] = {
        {0, [dialog] { return find<ProfileDialog>(dialog) != nullptr; }},
        {1, [dialog] { return find<ProfileFriendDialog>(dialog) != nullptr; }},
        {2, [dialog] { return find<ProfileOtherFestDialog>(dialog) != nullptr; }},
        {3, [dialog] { return find<ProfileOtherDialog>(dialog) != nullptr; }},
    };
    for (const Case& c : cases) {
        tap(row(page(dialog, 2), c.row), "button_dummy_prof_icon");
        ASSERT_TRUE(stepUntil(c.opened)) << c.row;
        auto* shown = find<BaseDialog>(dialog);
        // The profile is closed before the next tap, so that the next search under the dialog
        // cannot find the one from this case.
        pomutest::answerDialog(shown, E_RESULT_OK);
    }
    page(dialog, 2)->getListLayer()->setContentOffset(page(dialog, 2)->getListLayer()->maxContainerOffset());
    for (ssize_t quiet : {4, 5}) {
        tap(row(page(dialog, 2), quiet), "button_dummy_prof_icon");
        // A dialog that stays away has nothing to wait for, so a few frames are run to give a
        // wrong one time to appear. "gone" has friend status 2, yet the deletion outweighs it.
        et::stepFrames(3);
        EXPECT_EQ(find<BaseDialog>(dialog), nullptr) << quiet;
    }
}

TEST_F(FestRankingDialogTest, ABarredPlayerIsToldSoAndSentToTheNormalMap)
{
    // The body is empty and the code 12004 alone marks the player as barred, so there is no
    // ranking to make pages from.
    server.on("/eventFes/fesRanking", pomuserver::Reply("{}", 12004));
    auto* dialog = open(FestRankingDialog::createWithTabType(2));
    ASSERT_TRUE(stepUntil([this] { return errorDialog() != nullptr; }));
    EXPECT_EQ(errorDialog()->getMessage(), getLocalizedString("LS_MSG_FES_BAN"));
    EXPECT_EQ(errorDialog()->getTitle(), getLocalizedString("LS_TEXT_FES_BAN"));
    EXPECT_TRUE(dialog->getTabs().empty());
    ASSERT_TRUE(closeErrorDialog());
    const GameData* play = GameManager::getInstance()->getGameData();
    // Leaving the festival takes some frames. The test waits for the last event id to be empty
    // before it reads the map type, which could otherwise still be the old one.
    ASSERT_TRUE(stepUntil([play] { return play->getLastEventId().empty(); }));
    EXPECT_EQ(play->getLastMapType(), MapInfo::NORMAL);
}

TEST_F(FestRankingDialogTest, ItsButtonsOpenTheChosenTermsRewardsAndThePointRanking)
{
    auto* dialog = openRanking(2, festRanking({festTerm(1, 5, 1, 3), festTerm(2, 4, 1, 6)}));
    // The dialog opened on tab 2, so moving to tab 1 first shows that the rewards open on the tab
    // chosen at the time of the tap.
    tap(dialog->getPage(), "button_fes_tab_fes_tab_a");
    tap(dialog->getPage(), "button_fes_rankreward");
    auto* rewards = find<FestRankingRewardDialog>(dialog);
    ASSERT_NE(rewards, nullptr);
    settle(rewards);
    EXPECT_EQ(rewards->getChosenTab(), 1);
    // The reward dialog has three tabs too, although the ranking reply carries two terms.
    ASSERT_EQ(rewards->getTabs().size(), 3u);
    for (int term = 1; term <= 3; ++term) {
        auto* tab = dynamic_cast<FestRankRewardTab*>(rewards->getTabs().at(FestRankingBaseDialog::getTabButtonName(term)));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTerm(), term);
        EXPECT_NE(tab->getRewardPlayer(), nullptr);
    }
    tap(rewards->getPage(), "button_fes_tab_fes_tab_c");
    EXPECT_EQ(rewards->getChosenTab(), 3);
    pomutest::answerDialog(rewards, E_RESULT_OK);

    // Two empty lists are enough for the point ranking to open. The answer is set before the tap
    // because the tap leads to the request, counted once at the end.
    server.on("/eventFes/fesPointRanking", pomuserver::Reply(R"({"fesPointRankingList":[],"fesPlayerList":[]})"));
    tap(dialog->getMainPlayer(), "button_fes_cnt_rank");
    EXPECT_NE(find<FestPointRankingDialog>(dialog), nullptr);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/eventFes/fesPointRanking"), 1u);
}

} // namespace
} // namespace dialogtest
