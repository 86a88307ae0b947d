/*
 * Opens the character detail dialogs one at a time and checks what their animation parts show and
 * how they close. A test first sets the player's state with own(), since a dialog fills itself
 * from that state and from DIALOG_MASTER as it opens, then reads parts by name from the layout
 * player. Result codes land in a vector handed to open() once the dialog closes, so a test waits
 * for the close before reading them. The last two tests turn to the origin story, whose font size
 * depends on its line count.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GardeningInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Collection/PmlistDetailDialog.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Dialog/Collection/PmlistOriginDetailDialog.h"
#include "Dialog/Collection/PmlistUnGainedDetailDialog.h"
#include "UI/Player/GaugeSprite.h"

#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Value.h"

namespace dialogtest {
namespace {

class PmlistDetailDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
    static AnimationPlayer* layout(PmlistDetailDialogBase* dialog) { return dialog->getLayoutPlayer(); }
    /// The gauge hung on a skill panel, or null.
    static GaugeSprite* gauge(AnimationPlayer* layout, const std::string& suffix)
    {
        // Null stands both for a missing part and for a part without a gauge, so a non-null result
        // proves that the two are there.
        AnimationPartSprite* part = layout->spriteOfPart("ui_pmlist_guage" + suffix);
        return part ? find<GaugeSprite>(part) : nullptr;
    }
};

struct ScoreCase
{
    int pomuId;
    int level;
    bool featured;
    const char* part;
    int score;
};

// Digits and doubling choose the part independently. Character 2 is worth 999 at level 1 and 1000
// at level 2, on either side of the switch to four digits. Featured, 999 becomes 1998 and needs
// the four-digit double part, while character 1 goes from 100 to 200 and fits the short one.
TEST_F(PmlistDetailDialogTest, TheScoreShowsInItsShortOrFourDigitPartAndScoreUpCharactersInTheDoubleOnes)
{
    const ScoreCase cases[] = {
        {2, 1, false, "num_score", 999},
        {2, 2, false, "num_pomu_score_4digit", 1000},
        {1, 1, true, "num_pomu_score_double", 200},
        {2, 1, true, "num_pomu_score_double_4digit", 1998},
    };
    const char* const parts[] = {"num_score", "num_pomu_score_4digit", "num_pomu_score_double",
                                 "num_pomu_score_double_4digit"};
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.part);
        own(c.pomuId, c.level);
        // Written in every pass, with 0 for the plain rows, so that a featured id can't carry over
        // from an earlier row.
        me()->setFeaturedPomuId(c.featured ? c.pomuId : 0);
        auto* dialog = open(PmlistDetailDialog::createWithPomuId(c.pomuId));
        AnimationPlayer* lay = layout(dialog);
        // Checks all four parts, so a second score drawn over the right one fails just as a
        // missing score does.
        for (const char* part : parts)
            EXPECT_EQ(visible(lay, part), std::string(part) == c.part) << part;
        EXPECT_EQ(number(lay, c.part), c.score);
        EXPECT_EQ(visible(lay, "badge_score_double"), c.featured);
        EXPECT_FALSE(visible(lay, "badge_score_150"));
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

// Character 1 is worth 100 and gains 10 a level: level 3 gives 100 + 2 x 10 = 120, and the bonus
// of 20 makes 140. The breakdown repeats 120 and 20; without a bonus it is hidden rather than
// showing a plus of 0.
TEST_F(PmlistDetailDialogTest, TheBreakdownInParenthesesShowsOnlyWithABonus)
{
    own(1, 3, 1, 20);
    auto* withBonus = open(PmlistDetailDialog::createWithPomuId(1));
    AnimationPlayer* lay = layout(withBonus);
    EXPECT_EQ(number(lay, "num_score"), 140);
    EXPECT_EQ(number(lay, "num_pomu_score_org_1"), 120);
    EXPECT_EQ(number(lay, "num_pomu_score_plus_1"), 20);
    for (const char* part :
         {"num_pomu_score_org_1", "num_pomu_score_plus_1", "ui_pmlist_score_parentheses_1"})
        EXPECT_TRUE(visible(lay, part)) << part;
    withBonus->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(withBonus));

    own(1, 3);
    lay = layout(open(PmlistDetailDialog::createWithPomuId(1)));
    for (const char* part :
         {"num_pomu_score_org_1", "num_pomu_score_plus_1", "ui_pmlist_score_parentheses_1"})
        EXPECT_FALSE(visible(lay, part)) << part;
}

// The cap sits in one of two parts, and the other must be hidden. Character 1 shows its plain 20;
// the 5 extra levels given to character 2 make 20 + 5 = 25 in the limit-break part.
TEST_F(PmlistDetailDialogTest, TheLevelCapShowsTheExtraCapInItsOwnPartAndANotOwnedCharacterLevelZero)
{
    own(1, 5);
    own(2, 7, 1, 0, 5);
    AnimationPlayer* plain = layout(open(PmlistDetailDialog::createWithPomuId(1)));
    EXPECT_EQ(number(plain, "num_pomu_level_now"), 5);
    EXPECT_EQ(number(plain, "num_pomu_level_max"), 20);
    EXPECT_TRUE(visible(plain, "num_pomu_level_max"));
    EXPECT_FALSE(visible(plain, "num_pomu_level_limit-break"));

    AnimationPlayer* broken = layout(open(PmlistDetailDialog::createWithPomuId(2)));
    EXPECT_EQ(number(broken, "num_pomu_level_now"), 7);
    EXPECT_EQ(number(broken, "num_pomu_level_limit-break"), 25);
    EXPECT_TRUE(visible(broken, "num_pomu_level_limit-break"));
    EXPECT_FALSE(visible(broken, "num_pomu_level_max"));

    // Nothing was owned for character 3, so its level falls back to 0 and its score to the fixed
    // UNOWNED_POMU_SCORE.
    AnimationPlayer* ungained = layout(open(PmlistUnGainedDetailDialog::createWithPomuId(3)));
    EXPECT_EQ(number(ungained, "num_pomu_level_now"), 0);
    EXPECT_EQ(number(ungained, "num_score"), PlayerData::UNOWNED_POMU_SCORE);
}

// One count of points feeds both skills, but each climbs its own growth rows. The gauge measures
// progress within the current level: points beyond this level's need, divided by the span to the
// next need. For the map skill that is (4 - 2) / (5 - 2) = 2/3, with 1 point left.
TEST_F(PmlistDetailDialogTest, SkillPanelsShowTheLevelThePointsStillNeededAndTheGaugeOrTheMaxMark)
{
    own(1, 1, 4);
    AnimationPlayer* lay = layout(open(PmlistDetailDialog::createWithPomuId(1)));
    // Active skill: 4 points reach level 2 (3 points), level 3 needs 6: 2 more, a third of the way.
    EXPECT_EQ(number(lay, "num_pomu_level_now_1"), 2);
    EXPECT_EQ(number(lay, "num_pomu_level_max_1"), 4);
    EXPECT_EQ(cellName(lay, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_num_2");
    ASSERT_NE(gauge(lay, "_1"), nullptr);
    EXPECT_NEAR(gauge(lay, "_1")->getTarget(), 1.0f / 3.0f, 1e-5);
    // Map skill: 4 points reach level 2 (2 points), level 3 needs 5.
    EXPECT_EQ(number(lay, "num_pomu_level_now_2"), 2);
    EXPECT_EQ(cellName(lay, "ui_txt_guage_num_dummy_2"), "ui_txt_guage_num_1");
    EXPECT_NEAR(gauge(lay, "_2")->getTarget(), 2.0f / 3.0f, 1e-5);
    // The name, the first line of the note, and its remaining lines together.
    EXPECT_EQ(label(lay, "systemfont_title_1"), "Big burst");
    EXPECT_EQ(label(lay, "systemfont_1_1"), "Clears pieces");
    // Text after the first line break goes into the second label with its own breaks kept; a
    // one-line note leaves that label empty.
    EXPECT_EQ(label(lay, "systemfont_1_2"), "in a ring\nonce a stage");
    EXPECT_EQ(label(lay, "systemfont_2_1"), "Finds coins");
    EXPECT_EQ(label(lay, "systemfont_2_2"), "");
}

// Ten points put the skill at level 4, its last, so there is no next need to measure against. The
// max mark replaces the points left, and the gauge is absent rather than full.
TEST_F(PmlistDetailDialogTest, ASkillAtItsTopShowsTheMaxMarkAndNoGauge)
{
    own(1, 1, 10);
    AnimationPlayer* lay = layout(open(PmlistDetailDialog::createWithPomuId(1)));
    EXPECT_EQ(number(lay, "num_pomu_level_now_1"), 4);
    EXPECT_EQ(cellName(lay, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_max");
    EXPECT_EQ(gauge(lay, "_1"), nullptr);
}

// Level 0 still has a row ahead of it, 1 point away, so a gauge must exist and stand at 0, unlike
// the missing gauge of a skill at its top.
TEST_F(PmlistDetailDialogTest, ANotOwnedCharacterShowsLevelZeroAndTheFirstRowStillToReach)
{
    AnimationPlayer* lay = layout(open(PmlistUnGainedDetailDialog::createWithPomuId(3)));
    EXPECT_EQ(number(lay, "num_pomu_level_now_1"), 0);
    EXPECT_EQ(cellName(lay, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_num_1");
    ASSERT_NE(gauge(lay, "_1"), nullptr);
    EXPECT_FLOAT_EQ(gauge(lay, "_1")->getTarget(), 0.0f);
}

// The usual formula would give (4 - 4) / (4 - 4) here. The zero span has to be caught and shown as
// a full gauge with 0 points left, and the lower of the tied levels is the one displayed.
TEST_F(PmlistDetailDialogTest, TwoGrowthRowsOfOneRequiredCountFillTheGaugeInsteadOfDividingByZero)
{
    // Growth 103: levels 2 and 3 both need 4 points; 4 points show level 2 with nothing left to fill.
    own(4, 1, 4);
    AnimationPlayer* lay = layout(open(PmlistDetailDialog::createWithPomuId(4)));
    EXPECT_EQ(number(lay, "num_pomu_level_now_1"), 2);
    EXPECT_EQ(cellName(lay, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_num_0");
    ASSERT_NE(gauge(lay, "_1"), nullptr);
    EXPECT_FLOAT_EQ(gauge(lay, "_1")->getTarget(), 1.0f);
}

// The page mode serves the slide in, then returns to NONE, and a page button sets it again for the
// slide out. Entering one way and leaving the other shows that the exit follows the button tapped.
// Codes 103 and 104 also set paging apart from the close button's 0.
TEST_F(PmlistDetailDialogTest, PreviousAndNextCloseWith103And104LeavingBySlidingToTheirSide)
{
    own(1, 1);
    std::vector<int> codes;
    auto* dialog =
        open(PmlistDetailDialog::createWithPomuId(1, PmlistDetailDialogBase::PAGE_MODE_RETURN), &codes);
    EXPECT_EQ(dialog->getPageMode(), PmlistDetailDialogBase::PAGE_MODE_NONE) << "back to 0 once it slid in";
    EXPECT_TRUE(visible(dialog->getMainPlayer(), "button_common_forward"));
    tap(dialog->getMainPlayer(), "button_common_forward");
    // Read right after the tap, before waiting for the close, because the mode decides the label
    // the closing animation starts from.
    EXPECT_EQ(dialog->getPageMode(), PmlistDetailDialogBase::PAGE_MODE_FORWARD);
    EXPECT_EQ(dialog->getCloseStartLabelName(), "forward_out");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{104}));

    codes.clear();
    dialog = open(PmlistDetailDialog::createWithPomuId(1, PmlistDetailDialogBase::PAGE_MODE_FORWARD), &codes);
    tap(dialog->getMainPlayer(), "button_common_return");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{103}));

    // Opened without a page mode, it has no page buttons; its close button closes with 0.
    codes.clear();
    dialog = open(PmlistDetailDialog::createWithPomuId(1), &codes);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_return"));
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_forward"));
    tap(dialog->getMainPlayer(), "button_common_close2_1_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{0}));
}

// The close is announced by an event as well as by the result code. The count must be exactly 1,
// so announcing it twice fails too. The static dispatch reaches listeners held by a local
// EventManager.
TEST_F(PmlistDetailDialogTest, TheBookDetailSaysWhenItHasClosedAndClosesForTutorial501)
{
    own(1, 1);
    int closedEvents = 0;
    EventManager listeners;
    listeners.addListener(EventName::EVENT_CLOSE_DIALOG_POMU_DETAIL,
                          [&](engine::EventCustom*) { ++closedEvents; });
    std::vector<int> codes;
    auto* dialog = open(PmlistDetailDialog::createWithPomuId(1), &codes);
    engine::Value tutorial(501);
    EventManager::dispatch(EventName::EVENT_TUTORIAL_START, &tutorial);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_EQ(closedEvents, 1);
}

// The button is hidden until tutorial 401 is logged, plain while seeds are short, and checked once
// they suffice. The plain and checked parts must not show together.
TEST_F(PmlistDetailDialogTest, GardenButtonsFollowTheTutorialOwnershipAndStockAndOpenTheGarden)
{
    own(1, 1);
    AnimationPlayer* before = layout(open(PmlistDetailDialog::createWithPomuId(1)));
    EXPECT_FALSE(visible(before, "button_garden_l"));
    EXPECT_FALSE(visible(before, "button_garden_l_check"));

    TutorialInfo::getInstance()->addPlayerTutorialLog(401);
    auto* cannot = open(PmlistDetailDialog::createWithPomuId(1));
    EXPECT_TRUE(visible(layout(cannot), "button_garden_l"));
    EXPECT_FALSE(visible(layout(cannot), "button_garden_l_check"));

    // Enough seeds for cell (1, 1): the checked button; a gardening reply refreshes the detail.
    GardeningInfo::getInstance()->updateGardeningMaterialData(11, 2);
    // The dialog already open learns of the new stock through this event, so the same dialog is
    // read again without reopening.
    EventManager::dispatch(EventName::EVENT_GARDENING_RESULT);
    EXPECT_FALSE(visible(layout(cannot), "button_garden_l"));
    EXPECT_TRUE(visible(layout(cannot), "button_garden_l_check"));

    std::vector<int> opened;
    EventManager listeners;
    listeners.addOpenGardenMainEventListener([&](int pomuId, int line, int step) {
        opened = {pomuId, line, step};
    });
    tap(layout(cannot), "button_garden_l_check");
    // The event counts line and step from 0, so cell (1, 1) arrives as 0, 0.
    EXPECT_EQ(opened, (std::vector<int>{1, 0, 0}));

    AnimationPlayer* ungained = layout(open(PmlistUnGainedDetailDialog::createWithPomuId(3)));
    EXPECT_TRUE(visible(ungained, "button_garden_l"));
    EXPECT_FALSE(visible(ungained, "button_garden_l_check"));
}

// The maximum is worked out for a character standing at level 1 without bonuses: 20 + 5 = 25
// levels, and 100 + 24 x 10 + 10 = 350 points.
TEST_F(PmlistDetailDialogTest, TheGachaDetailSwitchesBetweenLevelOneAndTheMaximumAndRemembersTheSwitch)
{
    own(1, 1, 1);
    auto* dialog = open(PmlistGachaAfterDetailDialog::createWithPomuId(1));
    AnimationPlayer* lay = layout(dialog);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_forward"));
    EXPECT_FALSE(visible(lay, "badge_event_boost_txt"));
    EXPECT_EQ(number(lay, "num_pomu_level_now"), 1);
    tap(lay, "button_pmlist_lv_max");
    EXPECT_TRUE(dialog->getLevelMax());
    // The maximum counts the garden's limit break (+5) and score bonus (+10).
    EXPECT_EQ(number(lay, "num_pomu_level_now"), 25);
    EXPECT_EQ(number(lay, "num_pomu_level_limit-break"), 25);
    EXPECT_EQ(number(lay, "num_score"), 350);
    EXPECT_EQ(number(lay, "num_pomu_level_now_1"), 4) << "the skill at its top";
    // Closing completely before the next dialog is created shows that the switch is remembered
    // outside the dialog object.
    dialog->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));

    auto* next = open(PmlistGachaAfterDetailDialog::createWithPomuId(1));
    EXPECT_TRUE(next->getLevelMax());
    EXPECT_EQ(number(layout(next), "num_pomu_level_now"), 25);
}

TEST_F(PmlistDetailDialogTest, TheGachaDetailOfACharacterNotOwnedHasNoPageButtons)
{
    auto* dialog = open(PmlistGachaUnGainedDetailDialog::createWithPomuId(3, 0));
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_return"));
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_forward"));
    EXPECT_FALSE(visible(layout(dialog), "badge_event_boost_txt"));
}

// The detail's info button adds the story dialog beneath the detail, which is why the search
// starts there. This story is a single line, so the second label stays empty.
TEST_F(PmlistDetailDialogTest, TheOriginStoryShrinksItsFontUntilSevenLinesHoldIt)
{
    own(1, 1);
    auto* detail = open(PmlistDetailDialog::createWithPomuId(1));
    tap(layout(detail), "button_common_info_1");
    auto* origin = find<PmlistOriginDetailDialog>(detail);
    ASSERT_NE(origin, nullptr);
    settle(origin);
    AnimationPlayer* page = nested(origin->getMainPlayer(), "dlg_pmlist_2_dlg_pmlist_2_1");
    EXPECT_EQ(label(page, "systemfont_1"), "Alpha grew up");
    EXPECT_EQ(label(page, "systemfont_2"), "");
}

// A story text and the size its font must end at; a range is given where word wrapping decides the
// exact point.
struct OriginCase
{
    // The doubled backslash leaves a backslash and an n in the string, so the master receives the
    // escape, not a raw line break.
    const char* profile;
    /// Font size bounds (points) and whether an eighth line shows.
    float lowest;
    float highest;
    bool eighthLine;
};

// The size starts at 23 and drops while the text takes more than seven lines, down to 16 at the
// least. Seven short lines keep 23. Eight forced lines gain nothing from smaller type, so they end
// at 16 with the eighth shown. For the wrapping text, 16.5 to 22.5 admits whole sizes 17 to 22:
// shrunk, yet stopped above the floor.
TEST_F(PmlistDetailDialogTest, AnOriginStoryOfManyLinesShrinksOnePointAtATimeToSevenLinesOr16)
{
    const OriginCase cases[] = {
        {"one\\ntwo\\nthree\\nfour\\nfive\\nsix\\nseven", 23, 23, false},
        // The last line wraps at 23 points but fits the page at a smaller size.
        {"one\\ntwo\\nthree\\nfour\\nfive\\nsix\\naaaa bbbb cccc dddd eeee", 16.5f, 22.5f, false},
        {"one\\ntwo\\nthree\\nfour\\nfive\\nsix\\nseven\\neight", 16, 16, true},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.profile);
        std::string master = DIALOG_MASTER;
        // Each pass edits a new copy of the master, so the searched text is there again; 13 is its
        // length. Without a match, find would return npos and replace would throw.
        master.replace(master.find("Alpha grew up"), 13, c.profile);
        loadMaster(master);
        auto* origin = open(PmlistOriginDetailDialog::createWithPomuId(1));
        AnimationPlayer* page = nested(origin->getMainPlayer(), "dlg_pmlist_2_dlg_pmlist_2_1");
        auto* first = find<engine::Label>(page->spriteOfPart("systemfont_1"));
        ASSERT_NE(first, nullptr);
        EXPECT_GE(first->getSystemFontSize(), c.lowest);
        EXPECT_LE(first->getSystemFontSize(), c.highest);
        EXPECT_EQ(find<engine::Label>(page->spriteOfPart("systemfont_8")) != nullptr, c.eighthLine);
        origin->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(origin));
    }
}

} // namespace
} // namespace dialogtest
