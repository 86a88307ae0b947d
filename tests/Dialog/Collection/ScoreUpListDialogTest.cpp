/*
 * Checks the list of characters a score-up item can be used on, and the confirmation behind each
 * row. The commodity id decides which owned characters are listed, and the list is held in static
 * data that is emptied when the dialog closes. A use button opens the confirmation inside the list
 * dialog and records the chosen character. Cancel returns to the list, while OK closes both with
 * 0, after which the caller can still read the choice from the list dialog.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Dialog/Collection/ScoreUpConfirmDialog.h"
#include "Dialog/Collection/ScoreUpListDialog.h"

namespace dialogtest {
namespace {

class ScoreUpListDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
    static std::vector<int> listed()
    {
        std::vector<int> ids;
        // The records are reached through pointers, so the ids are copied out for comparison with
        // a plain vector.
        for (const PlayerPomuData* record : ScoreUpListDialog::getListData())
            ids.push_back(record->pomuId);
        return ids;
    }
    /// Taps the use button of a row and returns the confirmation that opened.
    ScoreUpConfirmDialog* use(ScoreUpListDialog* dialog, ssize_t row)
    {
        tap(dialog->getDataSourcePlayer(row), "button_powerup_use_1");
        auto* confirm = find<ScoreUpConfirmDialog>(dialog);
        // The confirmation is null if the tap opened none, which callers assert. Otherwise it is
        // settled here and ready for the next tap.
        if (confirm)
            settle(confirm);
        return confirm;
    }
};

TEST_F(ScoreUpListDialogTest, EachItemListsMyCharactersFromLevelOneUpToItsCapBelowTheirMaximum)
{
    own(1, 1);
    own(2, 14);
    own(3, 10); // at its maximum level of 10
    own(4, 15);
    own(5, 2);
    struct Case
    {
        int commodity;
        std::vector<int> ids;
    };
    // The levels sit on both sides of the caps: 14 is listed for 632 and 15 is not, while 633
    // takes both. Character 3 is missing from every list since level 10 is its own maximum. Item
    // 621 lists nobody and brings up the no-target text.
    const Case cases[] = {{631, {1, 5}}, {632, {1, 2, 5}}, {633, {1, 2, 4, 5}}, {621, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commodity);
        auto* dialog = open(ScoreUpListDialog::createWithCommodityId(c.commodity));
        EXPECT_EQ(listed(), c.ids);
        AnimationPlayer* panel = nested(dialog->getMainPlayer(), "dlg_powerup_list");
        EXPECT_EQ(visible(panel, "ui_scoreup_txt_notarget"), c.ids.empty());
        for (int item = 631; item <= 633; ++item) {
            // Part names number the items from 1, so 631 maps to _1 and 633 to _3. For 621 none of
            // the three may show.
            const std::string n = std::to_string(item - 630);
            EXPECT_EQ(visible(panel, "ui_txt_powerup_" + n), item == c.commodity);
            EXPECT_EQ(visible(panel, "ui_scorepowerup_txt_base_" + n), item == c.commodity);
        }
        // Each round closes its dialog before the next one opens, because the listed data is
        // static and shared between dialogs.
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_TRUE(ScoreUpListDialog::getListData().empty()) << "emptied with the dialog";
    }
}

TEST_F(ScoreUpListDialogTest, RowsShowLevelsAndTheScoreInItsShortOrFourDigitPart)
{
    own(1, 3);
    own(2, 2); // 1000
    auto* dialog = open(ScoreUpListDialog::createWithCommodityId(632));
    AnimationPlayer* alpha = dialog->getDataSourcePlayer(ssize_t{0});
    AnimationPlayer* beta = dialog->getDataSourcePlayer(ssize_t{1});
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(label(alpha, "systemfont_name_1"), "Alpha");
    EXPECT_EQ(number(alpha, "num_pomu_level_now"), 3);
    EXPECT_EQ(number(alpha, "num_pomu_level_max"), 20);
    EXPECT_EQ(number(alpha, "num_score"), 120);
    EXPECT_TRUE(visible(alpha, "num_score"));
    EXPECT_FALSE(visible(alpha, "num_score_4digits"));
    // A score of 1000 no longer fits three digits, so the four-digit part takes over and the short
    // one is hidden; 120 does the reverse.
    EXPECT_EQ(number(beta, "num_score_4digits"), 1000);
    EXPECT_FALSE(visible(beta, "num_score"));
}

TEST_F(ScoreUpListDialogTest, ConfirmingClosesBothWith0AndLeavesTheChosenCharacterReadable)
{
    own(1, 3, 1, 10);
    own(2, 5);
    std::vector<int> codes;
    auto* dialog = open(ScoreUpListDialog::createWithCommodityId(632), &codes);
    // Keeps the list dialog alive after closing, since the chosen id is read from it at the end.
    engine::RefPtr<ScoreUpListDialog> held(dialog);
    ScoreUpConfirmDialog* confirm = use(dialog, 1);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(dialog->getSelectPomuId(), 2);
    // Cancel: the list stays, the last tapped row stays chosen.
    tap(confirm->getLayoutPlayer(), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(confirm));
    settle(dialog);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(dialog->getSelectPomuId(), 2);

    confirm = use(dialog, 0);
    ASSERT_NE(confirm, nullptr);
    AnimationPlayer* box = confirm->getLayoutPlayer();
    // Score 130 is 10 above the 120 that level 3 shows in the row test, matching the 10 given to
    // own. One level more adds another 10, so 140 at level 4.
    EXPECT_EQ(number(box, "num_score"), 130);
    EXPECT_EQ(number(box, "num_pomu_score_after"), 140);
    EXPECT_EQ(number(box, "num_pomu_level_now"), 3);
    EXPECT_EQ(number(box, "num_pomu_level_after"), 4);
    EXPECT_EQ(number(box, "num_pomu_level_max"), 20);
    EXPECT_TRUE(visible(box, "ui_txt_scoreup_2_2"));
    EXPECT_FALSE(visible(box, "ui_txt_scoreup_1_2"));
    EXPECT_FALSE(visible(box, "num_pomu_level_new"));
    EXPECT_EQ(label(box, "systemfont_1"), "Alpha");
    tap(box, "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_EQ(dialog->getSelectPomuId(), 1);
}

TEST_F(ScoreUpListDialogTest, TheConfirmationKeepsTheScoreUpOfAFeaturedCharacterAndNeedsAnOwnedOne)
{
    own(2, 1);
    // Set before the confirmation is created, so that its numbers include the doubling.
    me()->setFeaturedPomuId(2);
    auto* confirm = open(ScoreUpConfirmDialog::createWithPomuId(2, 631));
    // Doubled now: 1998; one level more adds its 1 point to the level part only.
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_score_4digits"), 1998);
    // Level 1 scores 999, doubled to 1998. The level's extra point is added once, giving 1999 and
    // not 2 x 1000 = 2000.
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_pomu_score_after_4digits"), 1999);
    EXPECT_FALSE(visible(confirm->getLayoutPlayer(), "num_score"));
    // Character 3 is not owned here, so there is no record to build from and creation returns
    // null.
    EXPECT_EQ(ScoreUpConfirmDialog::createWithPomuId(3, 631), nullptr);
}

} // namespace
} // namespace dialogtest
