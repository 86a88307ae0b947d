// The rolling-lottery result: the kind (and motion) each result shows, its sound, its text lines, results
// whose rows are missing, and the close event the map waits for.

#include "Dialog/GiftDialogFixture.h"

#include "Data/PlayerInfo.h"
#include "Dialog/Event/PomukorogashiResultDialog.h"
#include "support/DialogAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dialogtest {
namespace {

// Holds the texts and master rows that the result lines are built from, and puts one roll at a
// time into the shared PlayerInfo. A test calls roll() first and opens the dialog afterwards,
// because createWithIndex() takes only an index and the result itself is read from PlayerInfo.
class PomukorogashiResultDialogTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        GiftDialogTest::SetUp();
        // The event result's format key has no entry here, so the first case below expects the
        // bare key as its line. Adding a text for it would break that case.
        useTexts({{"LS_TEXT_FORMAT_POMUKOROGASHI", "%s rolled"},
                  {"LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT", "%s: %s"},
                  {"LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_ITEM", "%s x%d"},
                  {"LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_COIN", "%s %d coins"},
                  {"LS_TEXT_POMU_GOD_LETTER", "God letter"}});
        // Row 8's item name equals the "LS_TEXT_POMU_GOD_LETTER" text and its case expects kind 3,
        // while row 9's differs and expects kind 2. The gaps count too: pomu 77 and 99 and
        // commodity 1101 have no row, and the cases using them expect the missing part to be
        // empty.
        loadMaster(R"({"MastPomu":[{"pomuId":3,"pomuName":"Roller"},
                                   {"pomuId":8,"pomuName":"Sage","scoreupItemName":"God letter","scoreupText":"Up!"},
                                   {"pomuId":9,"pomuName":"Plain","scoreupItemName":"Bell","scoreupText":"Ring"}],
                       "MastCommodity":[{"commodityId":511,"name":"Coin"},{"commodityId":901,"name":"Letter"}]})");
    }
    void TearDown() override
    {
        // PlayerInfo is a singleton that outlives the test, so a roll or a skill lane left in it
        // would reach the next test.
        PlayerInfo::getInstance()->clearRollingResult();
        PlayerInfo::getInstance()->setRollingSkillLane(-1);
        GiftDialogTest::TearDown();
    }
    /// A roll of one lane with the result, on the skill lane or not.
    static void roll(int commodityId, int value, int param, bool skillLane)
    {
        // Clearing first puts the new result at index 0, the index the dialog is opened with.
        PlayerInfo* info = PlayerInfo::getInstance();
        info->clearRollingResult();
        info->addRollingResult(3, commodityId, value, param);
        // The result is in lane 0, so a skill lane of 0 matches it and 2 does not.
        info->setRollingSkillLane(skillLane ? 0 : 2);
    }
    bool playedPrizeSound()
    {
        const std::vector<int> effects = sounds->effects();
        return std::count(effects.begin(), effects.end(), 53) > 0;
    }
};

TEST_F(PomukorogashiResultDialogTest, EachResultShowsTheKindOfItsCommodityTheEventBeforeTheSkillLane)
{
    struct Case
    {
        const char* what;
        int commodityId;
        int value;
        bool skillLane;
        int kind;
        const char* motion;
        const char* line;
    };
    // Coins appear twice to show the effect of the lane: on the skill lane they are kind 0, off it
    // kind 4. Commodity 911 is on the skill lane as well but stays kind 5, so the event check has
    // to come before the lane check.
    const Case cases[] = {
        {"event on the skill lane", 911, 1, true, 5, "dlg_rolling_event", "LS_MSG_FORMAT_POMU_GOD_LETTER_RESULT_EVENT"},
        {"coins on the skill lane", 511, 50, true, 0, "dlg_rolling_rare", "Coin 50 coins"},
        {"gardening material", 1101, 2, false, 6, "dlg_rolling_garden", " x2"},
        {"score-up letter", 1001, 8, false, 3, "dlg_rolling_letter_2", "God letter: Up!"},
        {"score-up item", 1001, 9, false, 2, "dlg_rolling_normal", "Bell: Ring"},
        {"letter without its row", 901, 77, false, 1, "dlg_rolling_letter", "Letter: "},
        {"score-up without its row", 1001, 99, false, 2, "dlg_rolling_normal", ": "},
        {"other", 511, 30, false, 4, "dlg_rolling_other", "Coin 30 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roll(c.commodityId, c.value, 4, c.skillLane);
        // Drops the sounds of the previous case, which would otherwise let a silent result pass as
        // one that played its prize sound.
        sounds->clear();
        std::vector<int> codes;
        auto* result = open(PomukorogashiResultDialog::createWithIndex(0), &codes);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getKind(), c.kind);
        EXPECT_EQ(result->getMainPlayer()->getPlayAnimeName(), std::string("anm_dlg_rolling/") + c.motion);
        EXPECT_EQ(label(result->getMainPlayer(), "systemfont_1"), c.line);
        EXPECT_EQ(label(nested(result->getMainPlayer(), "dlg_rolling_rolling_result_1"), "systemfont_name"),
                  "Roller rolled");
        // The sound is looked for after 40 frames, so one that starts some way into the motion is
        // still counted.
        et::stepFrames(40);
        EXPECT_EQ(playedPrizeSound(), c.kind != 4) << "every kind but the other one sounds its prize";
        // The capture has to exist before the dialog is answered, or it would miss the event sent
        // on closing.
        et::CustomEventCapture closed({"event_CloseDialogPomuRoll"});
        pomutest::answerDialog(result, E_RESULT_OK);
        EXPECT_EQ(closed.count("event_CloseDialogPomuRoll"), 1);
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

// This letter is built from the text alone, with no roll in PlayerInfo. Of the seven lines passed
// in, the first and fifth are found in their labels, and "systemfont_6" stays empty although a
// sixth line exists.
TEST_F(PomukorogashiResultDialogTest, ABoardGameLetterShowsItsFirstFiveLinesInTheLetterLayout)
{
    auto* letter = open(PomukorogashiResultDialog::createWithSugorokuText("one\ntwo\nthree\nfour\nfive\nsix\nseven"));
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getKind(), PomukorogashiResultDialog::KIND_SUGOROKU_LETTER);
    EXPECT_EQ(letter->getMainPlayer()->getPlayAnimeName(), "anm_dlg_rolling/dlg_rolling_letter_sugoroku");
    AnimationPlayer* main = letter->getMainPlayer();
    EXPECT_EQ(label(main, "systemfont_1"), "one");
    EXPECT_EQ(label(main, "systemfont_5"), "five");
    EXPECT_EQ(label(main, "systemfont_6"), "");
    EXPECT_EQ(label(nested(main, "dlg_rolling_sugoroku"), "systemfont_name"), "God letter");
    pomutest::answerDialog(letter, E_RESULT_OK);
}

} // namespace
} // namespace dialogtest
