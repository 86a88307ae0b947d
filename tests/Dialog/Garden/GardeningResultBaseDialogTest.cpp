/*
 * Builds the result dialogs shown after a garden cell has been grown and checks the numbers, names
 * and sounds they present. The player's record already holds the new state when a dialog is
 * created, and the factory receives the gain of the step, so the values from before are the record
 * minus that gain. A factory returns null when the player's record or the master row is missing,
 * so callers have to check the pointer before opening.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Dialog/Garden/GardeningResultGetRoomBgDialog.h"
#include "Dialog/Garden/GardeningResultScoreLevelLimitBreakDialog.h"
#include "Dialog/Garden/GardeningResultScoreUpDialog.h"

namespace dialogtest {
namespace {

class GardeningResultDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
};

// The record carries the bonus of 20 already. Taking off the 20 passed to the factory gives a
// bonus of 0 and a score of 1001 on the old side, against 1021 on the new one. Level 3 adds the 2
// x 1 because the first level adds nothing.
TEST_F(GardeningResultDialogTest, AScoreStepShowsTheBonusAndScoreBeforeBesideThoseTheReplyBrought)
{
    // Beta after a +20 step: 999 + 2 x 1 + 20.
    own(2, 3, 1, 20);
    std::vector<int> codes;
    auto* dialog = open(GardeningResultScoreUpDialog::createWithPomuId(2, 20), &codes);
    AnimationPlayer* lay = dialog->getLayoutPlayer();
    ASSERT_NE(lay, nullptr);
    EXPECT_EQ(number(lay, "num_pomu_score_old_4digit_1"), 1001);
    EXPECT_EQ(number(lay, "num_pomu_score_org_1"), 1001);
    EXPECT_EQ(number(lay, "num_pomu_score_plus_1"), 0);
    EXPECT_EQ(number(lay, "num_pomu_level_1"), 3);
    EXPECT_EQ(number(lay, "num_pomu_level_max_1"), 20);
    EXPECT_EQ(number(lay, "num_pomu_score_after_4digit"), 1021);
    EXPECT_EQ(number(lay, "num_pomu_score_org_2"), 1001);
    EXPECT_EQ(number(lay, "num_pomu_score_plus_new"), 20);
    EXPECT_EQ(number(lay, "num_pomu_level_2"), 3);
    // The layout holds parts for several kinds of result, so those that do not belong to a score
    // step must be hidden, or two numbers would show at once.
    for (const char* part : {"num_pomu_score_sum_1", "num_pomu_level_limit-break", "num_pomu_score_plus_2",
                             "num_pomu_level_new", "num_pomu_score_after", "num_pomu_score_sum_2"})
        EXPECT_FALSE(visible(lay, part)) << part;
    EXPECT_TRUE(visible(lay, "num_pomu_score_plus_new"));
    EXPECT_EQ(sounds->effects(), std::vector<int>{100});
    tap(dialog->getMainPlayer(), "button_common_close2_");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{0});
}

// The record's limit break of 5 gives a cap of 20 + 5 = 25, and taking the step's 5 off again
// gives the 20 shown as before. The score is untouched by this step: 130 for level 4 plus the
// bonus of 10 makes 140.
TEST_F(GardeningResultDialogTest, ALimitBreakShowsTheCapBeforeAndAfter)
{
    // Alpha (maximum level 20) after a +5 limit break.
    own(1, 4, 1, 10, 5);
    auto* dialog = open(GardeningResultScoreLevelLimitBreakDialog::createWithPomuId(1, 5));
    AnimationPlayer* lay = dialog->getLayoutPlayer();
    ASSERT_NE(lay, nullptr);
    EXPECT_EQ(number(lay, "num_pomu_level_max_1"), 20);
    EXPECT_EQ(number(lay, "num_pomu_level_after"), 25);
    EXPECT_EQ(number(lay, "num_pomu_level_2"), 4);
    EXPECT_EQ(number(lay, "num_pomu_score_sum_2_4digit"), 140);
    EXPECT_EQ(number(lay, "num_pomu_score_org_2"), 130);
    EXPECT_EQ(number(lay, "num_pomu_score_plus_2"), 10);
    for (const char* part :
         {"num_pomu_level_limit-break", "num_pomu_level_max_2", "num_pomu_score_after",
          "num_pomu_score_after_4digit", "num_pomu_score_sum_2", "num_pomu_score_plus_new"})
        EXPECT_FALSE(visible(lay, part)) << part;
}

TEST_F(GardeningResultDialogTest,
       TheRoomDialogNamesTheBackgroundWithItsOwnSoundAndNoneIsMadeWithoutMyRecordOrRow)
{
    own(1, 1);
    auto* room = open(GardeningResultGetRoomBgDialog::createWithPomuId(1, 1));
    EXPECT_EQ(label(nested(room->getMainPlayer(), "dlg_bg-get"), "systemfont_bg-name"), "Alpha room");
    // The whole list of effects is compared, so the 100 played by the score dialog must not sound
    // here as well.
    EXPECT_EQ(sounds->effects(), std::vector<int>{152});

    // Gamma is not mine; 99 has no row.
    EXPECT_EQ(GardeningResultScoreUpDialog::createWithPomuId(3, 10), nullptr);
    EXPECT_EQ(GardeningResultScoreLevelLimitBreakDialog::createWithPomuId(3, 5), nullptr);
    EXPECT_EQ(GardeningResultGetRoomBgDialog::createWithPomuId(3, 3), nullptr);
    // This record without a master row separates the two reasons for null: character 3 has a row
    // but no record, 99 has a record but no row.
    PlayerPomuData orphan;
    orphan.pomuId = 99;
    me()->setPlayerPomuData(orphan);
    EXPECT_EQ(GardeningResultScoreUpDialog::createWithPomuId(99, 10), nullptr);
    EXPECT_EQ(GardeningResultGetRoomBgDialog::createWithPomuId(99, 99), nullptr);
}

} // namespace
} // namespace dialogtest
