// The festival's term result, its reward lists and the rank-up, over rankings and rewards the local game
// server's "/eventFes/fesRanking" delivered: the card's moves and the list's scroll, the blank row, the
// medal and picture notices, the point-ranking list and the result's rows.

#include "Dialog/Fest/FestDialogFixture.h"

#include "Core/LocalizedManager.h"
#include "Data/FestData.h"
#include "Dialog/Fest/FestRankResultDialog.h"
#include "Dialog/Fest/FestRankUpDialog.h"
#include "Dialog/Fest/FestRewardGetListDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"

#include "engine/testing/EngineTesting.h"
#include "engine/ui/EditBox.h"

#include <cmath>

namespace dialogtest {
namespace {

using festtest::festEntry;
using festtest::festPlayer;
using festtest::festRanking;
using festtest::festReward;
using festtest::festTerm;
using festtest::festTermOf;

// Frames past a rank-up's move and the half second after it.
constexpr int PAST_THE_MOVE = 110;

// Checks the dialogs that follow a finished term: the rank-up with its moving card or scrolling
// list, the reward lists and the term's result. A test first delivers a ranking with sendRanking,
// because these dialogs are created from ranks or a term and take their rows from the data already
// received. Tests that watch a movement use show, look at the start, and then step PAST_THE_MOVE
// frames to look at the end. The rows of the rank-up and of the reward list are static, so they
// are read through the class.
class FestResultDialogsTest : public FestDialogTest
{
  protected:
    /// Opens a dialog on the dialog layer and lets two frames run (its opening has not ended).
    template <typename T> T* show(T* dialog)
    {
        EXPECT_NE(dialog, nullptr);
        BaseDialog::openDialog(dialog, nullptr, 0);
        // Two frames are enough for the dialog to be laid out while a move has barely begun. That
        // is why the tests compare starting places with a tolerance of 1 and the final places
        // without one.
        et::stepFrames(2);
        return dialog;
    }
    static ListLayer* listOf(UiListBaseDialog* dialog) { return dynamic_cast<ListLayer*>(dialog->getList()); }
    /// The content offset that puts a row in the middle of the list, inside the list's bounds.
    static float centred(ListLayer* list, ssize_t idx)
    {
        // Takes the row's negated position, less 60, and adds half the view's height. Rows near
        // either end cannot reach the middle, so the result is held within the list's bounds.
        // std::clamp needs the lower bound not to lie above the upper one, so use this for lists
        // long enough to scroll.
        const float y = -list->getOffsetFromIndex(idx).y - 60 + list->getViewSize().height * 0.5f;
        return std::clamp(y, list->minContainerOffset().y, list->maxContainerOffset().y);
    }
    // The name is read from an edit box called "userName" inside the name part. A missing row,
    // part or box gives an empty text too, so an empty result does not show which of them was
    // absent.
    static std::string nameShown(AnimationPlayer* row)
    {
        AnimationPartSprite* part = row ? row->spriteOfPart("systemfont_name") : nullptr;
        auto* box = part ? dynamic_cast<engine::ui::EditBox*>(part->getChildByName("userName")) : nullptr;
        return box ? box->getText() : "";
    }
};

TEST_F(FestResultDialogsTest, ARiseIntoTheTopOrNearTheBottomMovesTheCardBetweenItsPlaces)
{
    struct Case
    {
        int from;
        int to;
        float startY;
        float endY;
        bool lastRowsShown;
    };
    // In the upper places the card steps by 118: place 1 is at 263, place 2 at 263 - 118 = 145 and
    // place 4 at 263 - 3 * 118 = -91. A rise from 40 starts one step below place 4, at -209. The
    // rise from 98 to 96 takes place at the list's end, so it has its own heights.
    const Case cases[] = {{40, 2, -209, 145, false}, {98, 96, -151, 91, true}, {4, 1, -91, 263, false}};
    for (const Case& c : cases) {
        // The ranking already has me at the new place, among places 1 to 99. The dialog needs that
        // entry to find the row it leaves blank.
        sendRanking(festRanking({festTerm(2, c.to, 1, 99)}));
        auto* dialog = show(FestRankUpDialog::createWithRank(c.from, c.to));
        ASSERT_NE(dialog->getCard(), nullptr);
        // Place n stands at row n - 1, so a rise to 96 blanks row 95. The blank is a null entry in
        // the rows, a gap for the card to land on.
        EXPECT_EQ(dialog->getBlankRow(), c.to - 1) << c.from;
        EXPECT_EQ(FestRankUpDialog::getRows()[c.to - 1], nullptr);
        ListLayer* list = listOf(dialog);
        // The list itself stands still here: at its end for the rise to 96, and at its start for
        // the rises to 2 and 1.
        EXPECT_EQ(list->getContentOffset().y, c.lastRowsShown ? list->maxContainerOffset().y : list->minContainerOffset().y)
            << c.from;
        const float started = dialog->getCard()->getPositionY();
        EXPECT_NEAR(started, c.startY, 1.0f) << c.from << " starts at its old place";
        EXPECT_FALSE(dialog->isTapable()) << "the move runs";
        et::stepFrames(PAST_THE_MOVE);
        EXPECT_FLOAT_EQ(dialog->getCard()->getPositionY(), c.endY) << c.from;
        // Taps come back once the move and the pause after it are over, so the dialog can be
        // answered only from here on.
        EXPECT_TRUE(dialog->isTapable());
        pomutest::answerDialog(dialog, E_RESULT_OK);
    }
}

TEST_F(FestResultDialogsTest, AnyOtherRiseScrollsTheListFromMyOldPlaceToTheBlankRowWhileTheCardStays)
{
    sendRanking(festRanking({festTerm(2, 20, 1, 99)}));
    auto* dialog = show(FestRankUpDialog::createWithRank(60, 20));
    ListLayer* list = listOf(dialog);
    // Remembers where the card stands at the start, to show at the end that the list moved beneath
    // it and the card did not.
    const float card = dialog->getCard()->getPositionY();
    EXPECT_EQ(dialog->getBlankRow(), 19);
    // The old place 60 is row 59, and the tolerance covers the two frames the scroll has already
    // run. The new place 20 is row 19, which must then be met exactly.
    EXPECT_NEAR(list->getContentOffset().y, centred(list, 59), 1.0f) << "starts on the first row of place 60";
    et::stepFrames(PAST_THE_MOVE);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, centred(list, 19));
    EXPECT_NE(list->cellAtIndex(19), nullptr) << "the blank row in view";
    EXPECT_FLOAT_EQ(dialog->getCard()->getPositionY(), card);
    EXPECT_TRUE(dialog->isTapable());
}

TEST_F(FestResultDialogsTest, WithoutMyNewPlaceInTheTermsRankingTheListHasNoBlankRowAndStaysAtItsStart)
{
    struct Case
    {
        const char* name;
        std::string ranking;
    };
    // Both rankings lack my place 20 in the running term: the first has results for term 1 alone,
    // the second lists places 21 to 60 and gives me rank 0.
    const Case cases[] = {
        {"the term has no result", festRanking({festTerm(1, 5, 1, 30)})},
        {"nobody holds the new place", festRanking({festTerm(2, 0, 21, 60)})},
    };
    for (const Case& c : cases) {
        sendRanking(c.ranking);
        auto* dialog = show(FestRankUpDialog::createWithRank(60, 20));
        // -1 stands for no blank row. The loop below confirms it from the rows themselves, none of
        // which may be null.
        EXPECT_EQ(dialog->getBlankRow(), -1) << c.name;
        for (const auto& row : FestRankUpDialog::getRows())
            EXPECT_NE(row, nullptr) << c.name;
        ListLayer* list = listOf(dialog);
        et::stepFrames(PAST_THE_MOVE);
        // The same ranks, 60 to 20, scroll the list when my place is found. Without a blank row
        // there is no target, so the list must still be at its start after the full wait.
        EXPECT_EQ(list->getContentOffset().y, list->minContainerOffset().y) << c.name;
        EXPECT_TRUE(dialog->isTapable()) << c.name << ": it can be closed after the same wait";
        pomutest::answerDialog(dialog, E_RESULT_OK);
    }
}

TEST_F(FestResultDialogsTest, MyCardShowsMyEntryOfTheRunningTermOr999WithoutOne)
{
    // My entry has place 12 and 4567 points, next to another player's, so the card must pick mine
    // out of the two.
    sendRanking(festRanking({festTermOf(2, 12, festEntry("me", 12, 4567) + "," + festEntry("a", 11, 5000))}));
    auto* dialog = open(FestRankUpDialog::createWithRank(13, 12));
    EXPECT_EQ(number(nested(dialog->getCard(), "set_rank"), "num_rank_fes"), 12);
    EXPECT_EQ(number(dialog->getCard(), "num_set_right_num_9digit_1"), 4567);
    EXPECT_EQ(nameShown(dialog->getCard()), "name me");
    et::stepFrames(PAST_THE_MOVE);
    pomutest::answerDialog(dialog, E_RESULT_OK);

    // Neither an entry nor a player record of mine is in this reply. The dialog is still created
    // with rank 12, so the 999 on the card shows that its number comes from the ranking and not
    // from that argument.
    sendRanking(festRanking({festTerm(2, 0, 1, 5)}, "", {festPlayer("a")}));
    dialog = open(FestRankUpDialog::createWithRank(13, 12));
    EXPECT_EQ(number(nested(dialog->getCard(), "set_rank"), "num_rank_fes"), 999);
    EXPECT_EQ(number(dialog->getCard(), "num_set_right_num_9digit_1"), 0);
    EXPECT_EQ(nameShown(dialog->getCard()), "") << "no festival record of mine";
}

TEST_F(FestResultDialogsTest, LuckyRewardsListAZeroMedalAsOneAndTellOnceThatMedalsBecomeRubies)
{
    // The first argument of festReward is the kind. Two rewards have kind 2 and one has kind 1,
    // which is why the lucky list below has two rows.
    sendRanking(festRanking({festTerm(1, 17, 1, 20,
                                      festReward(2, 1501, 12, 0) + "," + festReward(2, 502, 0, 7) + "," +
                                          festReward(1, 511, 0, 100))}));
    // Starts before the dialog opens, since the event is sent while the rows are being shown.
    engine::testing::CustomEventCapture capture({"event_UpdateRuby"});
    auto* dialog = open(FestRewardGetListDialog::createWithRank(1, 17, FestRewardGetListDialog::KIND_LUCKY));
    EXPECT_EQ(dialog->getMotionNameValue(), "dlg_fesreward-lucky_get");
    ASSERT_EQ(FestRewardGetListDialog::getRows().size(), 2u);
    // The medal arrives with amount 0 and is listed as 1.
    EXPECT_EQ(FestRewardGetListDialog::getRows()[0]->getAmount(), 1);
    ASSERT_TRUE(stepUntil([this] { return errorDialog() != nullptr; }));
    EXPECT_EQ(errorDialog()->getMessage(), getLocalizedString("LS_MSG_CHANGE_RUBY"));
    EXPECT_EQ(errorDialog()->getTitle(), getLocalizedString("LS_TEXT_CHANGE_RUBY"));
    // At least one and not exactly one, so the check does not depend on how often the row is
    // drawn.
    EXPECT_GE(capture.count("event_UpdateRuby"), 1) << "the ruby row refreshes the header";
    EXPECT_EQ(number(nested(nested(dialog->getMainPlayer(), "dlg_fesreward-lucky_get"), "set_rank"), "num_rank_fes"),
              17);
    ASSERT_TRUE(closeErrorDialog());
    // The message must not come back after it was closed, and ten frames give a repeated one time
    // to appear.
    et::stepFrames(10);
    EXPECT_EQ(errorDialog(), nullptr) << "once";
    pomutest::answerDialog(dialog, E_RESULT_OK);
    // The rows are static and would outlive the dialog, so closing has to empty them or the next
    // list could start with old rewards.
    EXPECT_TRUE(FestRewardGetListDialog::getRows().empty()) << "emptied when it closed";
}

TEST_F(FestResultDialogsTest, ThePointRankingsListTakesEveryRewardAndAZeroPictureAnnouncesItself)
{
    sendRanking(festRanking({festTerm(2, 3, 1, 5)},
                            R"({"commodityId":1502,"paramId":4,"amount":0},{"commodityId":801,"paramId":3,"amount":1})"));
    // This way of creating the dialog takes a rank and no term, so getTerm answers with the
    // constant for the point ranking.
    auto* dialog = show(FestRewardGetListDialog::createWithRank2(7, FestRewardGetListDialog::KIND_POINT_RANKING));
    EXPECT_EQ(dialog->getTerm(), FestRewardGetListDialog::TERM_POINT_RANKING);
    EXPECT_EQ(dialog->getMotionNameValue(), "dlg_fesreward-cnt_get");
    ASSERT_EQ(FestRewardGetListDialog::getRows().size(), 2u);
    EXPECT_EQ(FestRewardGetListDialog::getRows()[0]->getAmount(), 1);
    // The picture has amount 0, is listed as 1 and still opens its own dialog. As no medal is
    // among the rewards, the ruby message must stay away.
    ASSERT_TRUE(stepUntil([dialog] { return find<ProfilePictureRewardGetDialog>(dialog) != nullptr; }));
    EXPECT_EQ(errorDialog(), nullptr) << "no medal, no ruby message";
    AnimationPlayer* character = dialog->getDataSourcePlayer(ssize_t{1});
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->getPlayAnimeName(), "set_get_item/set_get_pomu");
}

TEST_F(FestResultDialogsTest, TheTermResultListsItsRankingByTheNamesPlayersHaveAndItsIconsOpenProfiles)
{
    // The third entry is uncounted although it carries 700 points, and the second belongs to a
    // deleted account.
    const std::string entries = festEntry("me", 1, 900) + "," + festEntry("gone", 2, 800) + "," +
                                festEntry("friend", 3, 700, 0);
    sendRanking(festRanking({festTermOf(1, 1, entries, festReward(1, 511, 0, 10))}, "",
                            {festPlayer("me"), festPlayer("gone", 2, 1), festPlayer("friend", 3)}));
    auto* dialog = open(FestRankResultDialog::createWithFestTerm(1));
    AnimationPlayer* page = nested(dialog->getMainPlayer(), "dlg_fes_rankresult");
    EXPECT_FALSE(visible(page, "set_user_own_top"));
    ASSERT_EQ(listOf(dialog)->getDataSource()->numberOfCellsInTableView(listOf(dialog)), 3);
    // The index is spelled as ssize_t because getDataSourcePlayer also takes a cell, and a plain 0
    // could be read as a null pointer as well. My own row has an animation of its own.
    EXPECT_EQ(dialog->getDataSourcePlayer(ssize_t{0})->getPlayAnimeName(), "set_user_fesrank/set_user_fesrank_own_scroll");
    EXPECT_EQ(nameShown(dialog->getDataSourcePlayer(ssize_t{1})), "name gone") << "a deleted account keeps its name here";
    EXPECT_EQ(number(dialog->getDataSourcePlayer(ssize_t{2}), "num_set_right_num_9digit_1"), 0) << "uncounted";

    tap(dialog->getDataSourcePlayer(ssize_t{0}), "button_dummy_prof_icon");
    ASSERT_NE(find<ProfileDialog>(dialog), nullptr);
    pomutest::answerDialog(find<ProfileDialog>(dialog), E_RESULT_OK);
    // A player with status 3 opens ProfileFriendDialog from this list, whereas the same status
    // opens ProfileOtherDialog from the ranking dialog. Keep the two apart when changing either
    // one.
    tap(dialog->getDataSourcePlayer(ssize_t{2}), "button_dummy_prof_icon");
    ASSERT_NE(find<ProfileFriendDialog>(dialog), nullptr);
}

} // namespace
} // namespace dialogtest
