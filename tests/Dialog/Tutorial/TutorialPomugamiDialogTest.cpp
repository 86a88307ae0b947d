/*
 * Checks the tutorial talk dialog, which shows text rows letter by letter in balloons, from its
 * first balloon to its closing code. JSON master data defines the talks; the fixture loads it,
 * starts a talk through a window or directly with an end callback, and drives it by taps and
 * counted frames. `played` records the row events sent on the way, and the `codes` vectors record
 * the closing results. The skip-all flag is kept in the shared user defaults, so the fixture
 * resets it around each test.
 */
#include "Dialog/DialogTestBase.h"

#include "Core/EventManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Dialog/Tutorial/TutorialSkipAllDialog.h"
#include "Master/TutorialMast.h"
#include "support/DialogAnswer.h"
#include "support/UiProject.h"

#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/UserDefault.h"

#include <algorithm>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Talk steps (type 201) and what follows them:
//   60301: three rows "ab" (balloon 0), "cd" (balloon 0), "ef" (balloon 1); then 60302.
//   60401: one row of four lines.   60501: "go" then a waiting row "wait" (kind 1); then the board step 60502.
//   60601: an empty row, then "z".  60701: one empty row.   60801: no rows at all.
//   10305 and 70301 show no skip buttons.
const char* const TALK_MASTER = R"({
"MastTutorial":[
 {"tutorialId":60301,"type":201,"trigger":1,"stage":0,"nextId":60302},
 {"tutorialId":60302,"type":0,"trigger":0,"stage":0,"nextId":0},
 {"tutorialId":60401,"type":201,"trigger":1,"stage":0,"nextId":0},
 {"tutorialId":60501,"type":201,"trigger":1,"stage":0,"nextId":60502},
 {"tutorialId":60502,"type":11,"trigger":0,"stage":0,"nextId":0},
 {"tutorialId":60601,"type":201,"trigger":1,"stage":0,"nextId":0},
 {"tutorialId":60701,"type":201,"trigger":1,"stage":0,"nextId":0},
 {"tutorialId":60801,"type":201,"trigger":1,"stage":0,"nextId":0},
 {"tutorialId":10305,"type":201,"trigger":1,"stage":0,"nextId":0},
 {"tutorialId":70301,"type":201,"trigger":1,"stage":0,"nextId":0}
],
"MastTutorialText":[
 {"tutorialId":60301,"seq":0,"text":"ab","animeType":0,"type":0},
 {"tutorialId":60301,"seq":1,"text":"cd","animeType":0,"type":2},
 {"tutorialId":60301,"seq":2,"text":"ef","animeType":1,"type":0},
 {"tutorialId":60401,"seq":0,"text":"one\ntwo\nthree\nfour","animeType":2,"type":3},
 {"tutorialId":60501,"seq":0,"text":"go","animeType":0,"type":1},
 {"tutorialId":60501,"seq":1,"text":"wait","animeType":0,"type":1},
 {"tutorialId":60601,"seq":0,"text":"","animeType":0,"type":0},
 {"tutorialId":60601,"seq":1,"text":"z","animeType":0,"type":0},
 {"tutorialId":60701,"seq":0,"text":"","animeType":0,"type":0},
 {"tutorialId":10305,"seq":0,"text":"x","animeType":0,"type":0},
 {"tutorialId":70301,"seq":0,"text":"x","animeType":0,"type":0}
]
})";

class TutorialPomugamiDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The flag outlives a test. Left on, it would make a window skip the tutorial unseen, and
        // a test that starts its talk that way would find no dialog.
        engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::TUTORIAL_SKIP_ALL, false);
        writeInfoProject();
        loadMaster(TALK_MASTER);
        // Keeps tutorial id and row number of each row event. Row 0 raises none, so the three rows
        // of 60301 leave two entries: (60301, 1) and (60301, 2).
        _played = _events.addPlayTutorialEventListener(
            [this](int id, int seq) { played.emplace_back(id, seq); });
    }
    void TearDown() override
    {
        // The listener's lambda holds `this`, so it has to go before the fixture does; an event
        // sent later would otherwise write into a destroyed vector.
        _events.removeAllListener();
        engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::TUTORIAL_SKIP_ALL, false);
        DialogTestBase::TearDown();
    }

    /// The talk file: the talk's parts (buttons at places of their own), the three balloons and the question.
    static void writeInfoProject()
    {
        PartPlacer place;
        std::vector<UiAnime> balloons;
        // These are the balloon forms a row chooses from by its animeType: 0 plays
        // pomugami_talk_main and 1 plays pomugami_talk_center, as the first test checks.
        for (const char* kind : {"pomugami_talk_main", "pomugami_talk_center", "pomugami_talk_under"})
            balloons.emplace_back(kind);
        pomutest::writeUiProject(
            "ui/ui_info.ssbp",
            {UiPack("anm_pomugami_talk",
                    place.parts({"anm_pomugami_info_wait_norm_1", "ui_dialog_talk", "ui_common_black",
                                 "b:button_common_skip_1", "b:button_common_skip_all_1", "anm_next_flash_next_flash_1"}),
                    {UiAnime("pomugami_talk")}),
             UiPack("anm_dlg_pomugami_talk",
                    {UiPart("systemfont_1"), UiPart("systemfont_2"), UiPart("systemfont_3"),
                     UiPart("ui_dummy_systemfont_1", "null", 0, 0, 600, 40), UiPart("anm_next_flash_next_flash_1")},
                    balloons),
             UiPack("anm_dlg_skip_all", {UiPart("dlg_skip_all_dlg_skip_all_1", "instance", 0, 0, 0, 0, "question/main")},
                    {UiAnime("dlg_skip_all")}),
             UiPack("question", place.parts({"b:button_common_ok_1", "b:button_common_cancel_1"}), {UiAnime("main")})});
    }

    /// Starts the step on a window as a screen does; the talk opened, or null.
    TutorialPomugamiDialog* startOnWindow(int step)
    {
        // The window stays in the fixture so that a test can start another tutorial on it. It also
        // does work that a talk from openTalk goes without: it plays the next step and stores a
        // confirmed skip-all.
        window = BaseWnd::create();
        sceneLayer->addChild(window);
        window->startTutorial(step);
        return talk();
    }
    [[nodiscard]] TutorialPomugamiDialog* talk() const
    {
        // A closing talk can still be a child of the layer, so it is passed over; otherwise a
        // finished talk could be taken for the current one.
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* dialog = dynamic_cast<TutorialPomugamiDialog*>(child); dialog && !dialog->isClosing())
                return dialog;
        return nullptr;
    }
    /// Opens a talk of its own with an end callback that counts.
    TutorialPomugamiDialog* openTalk(int tutorialId, std::vector<int>* codes)
    {
        // `ends` is not reset here, so a test that opens several talks has to zero it before each.
        // `codes` may be null when the closing result does not matter.
        return open(TutorialPomugamiDialog::createWithTutorialId(tutorialId, [this] { ++ends; }), codes);
    }
    /// The texts of the balloon's lines, with the letters not yet shown as '_'.
    static std::vector<std::string> shown(const TutorialPomugamiDialog* dialog)
    {
        std::vector<std::string> out;
        for (const engine::Label* line : dialog->getLines()) {
            std::string text = line->getString();
            // Letter i of the label is written to byte i of the string, which fits because the
            // texts in the master data use one-byte letters. "ab" with its first letter visible
            // becomes "a_". Texts with multi-byte characters would need another mapping.
            for (int i = 0; i < line->getStringLength(); ++i)
                if (!line->isLetterVisible(i))
                    text[static_cast<size_t>(i)] = '_';
            out.push_back(text);
        }
        return out;
    }
    // Gives 0 when no tutorial is current; no row of the master data has that id.
    static int currentStep()
    {
        const TutorialMast* row = TutorialManager::getInstance()->getCurrentTutorial();
        return row ? row->tutorialId : 0;
    }
    // The marker shows once the text is whole, so this also tells what the next tap will do:
    // complete the text or move on.
    static bool marked(TutorialPomugamiDialog* dialog)
    {
        return visible(dialog->getBalloonPlayer(), "anm_next_flash_next_flash_1");
    }
    /// A tap on the talk away from its buttons.
    static void tapTalk()
    {
        et::touchBegin({100, 300});
        et::touchEnd({100, 300});
    }
    /// The frames (from now) at which each further letter shows and the letter sounds heard, until the text
    /// is whole.
    std::pair<std::vector<int>, int> revealTimes(TutorialPomugamiDialog* dialog)
    {
        std::vector<int> frames;
        int frame = 0;
        const auto effects104 = [this] {
            const std::vector<int> effects = sounds->effects();
            return static_cast<int>(std::count(effects.begin(), effects.end(), 104));
        };
        // Earlier rows have left their sounds in the list too, so the count at the start is taken
        // off at the end.
        const int before = effects104();
        int revealed = dialog->getRevealedCount();
        // The frame limit ends the loop if the marker never comes. The longest text shown has 11
        // letters at roughly 7 frames each, about 77 frames, which leaves ample room below 200.
        while (!marked(dialog) && frame < 200) {
            et::stepFrames(1);
            ++frame;
            // Adds one entry per frame with a change, not per letter: two letters in the same
            // frame would give a single entry. An entry count equal to the letter count therefore
            // proves that they came one by one.
            if (dialog->getRevealedCount() != revealed) {
                revealed = dialog->getRevealedCount();
                frames.push_back(frame);
            }
        }
        return {frames, effects104() - before};
    }

    BaseWnd* window = nullptr;
    std::vector<std::pair<int, int>> played;
    int ends = 0;

  private:
    EventManager _events;
    engine::EventListenerCustom* _played = nullptr;
};

// Walks through the three rows of 60301 in different ways: row 0 finishes by itself, row 1 is
// completed by a tap, and row 2 brings a change of balloon.
TEST_F(TutorialPomugamiDialogTest, AWindowsTalkShowsItsLettersOneByOneATapCompletesTheTextAndTheNextMovesOn)
{
    TutorialPomugamiDialog* dialog = startOnWindow(60301);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isTapable()) << "the first balloon opens after 13 frames";
    // Letters start after the balloon has opened, so the settled dialog still shows none of them.
    settle(dialog);
    EXPECT_TRUE(visible(dialog->getMainPlayer(), "ui_common_black")) << "row kind 0 covers the screen";
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "ui_dialog_talk"));
    EXPECT_EQ(dialog->getBalloonPlayer()->getPlayAnimeName(), "anm_dlg_pomugami_talk/pomugami_talk_main");
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"__"});

    // Letters come one at a time, each more than 0.1 s after the last, each with its sound.
    const auto [frames, letterSounds] = revealTimes(dialog);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(frames[0], 6) << "0.1 s at 60 frames a second is 6 frames";
    EXPECT_GE(frames[1] - frames[0], 6);
    EXPECT_EQ(letterSounds, 2);
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"ab"});
    EXPECT_TRUE(played.empty()) << "row 0 is the window's own";

    // The next tap moves on in the same balloon: "event_PlayTutorial" says which row.
    tapTalk();
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{60301, 1}}));
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"__"});
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "ui_common_black")) << "row kind 2 shows no cover";
    // The first letter takes more than 6 frames and the second at least 6 more, so the second
    // comes at frame 13 or later. Eight frames land between the two and show just the "c".
    et::stepFrames(8);
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"c_"});
    // A tap while letters come shows the whole text and the marker; only the next one moves on.
    tapTalk();
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"cd"});
    EXPECT_TRUE(marked(dialog));
    EXPECT_EQ(dialog->getIndex(), 1);
    tapTalk();
    EXPECT_EQ(played.back(), std::make_pair(60301, 2));
    // Row 2 has animeType 1 where rows 0 and 1 have 0. It is this difference that swaps the
    // balloon; row 1 came up in the open one without a pause.
    EXPECT_FALSE(dialog->isTapable()) << "another balloon: the old one closes, the new one opens";
    settle(dialog);
    EXPECT_EQ(dialog->getBalloonPlayer()->getPlayAnimeName(), "anm_dlg_pomugami_talk/pomugami_talk_center");
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"__"});

    // Past the last row the talk closes with 0 and the window plays the next step.
    tapTalk();
    // The tap before this one completed "ef"; this one moves past it.
    tapTalk();
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(currentStep(), 60302);
    // Still the events of rows 1 and 2: neither the close nor step 60302, which is no talk, adds
    // another.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(TutorialPomugamiDialogTest, SkipClosesWith115AConfirmedSkipAll116AndTheEndCallbackRunsOnce)
{
    struct Case
    {
        const char* what;
        const char* button;
        // -1 marks a button that asks no question. The loop tests for answer >= 0, so the result
        // codes used here must not be negative.
        int answer;
        // Empty when the button must leave the talk open; the loop then closes it by hand.
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"skip", "button_common_skip_1", -1, {115}},
        {"skip all, confirmed", "button_common_skip_all_1", E_RESULT_OK, {116}},
        {"skip all, cancelled", "button_common_skip_all_1", E_RESULT_CANCEL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::TUTORIAL_SKIP_ALL, false);
        ends = 0;
        std::vector<int> codes;
        TutorialPomugamiDialog* dialog = openTalk(60301, &codes);
        ASSERT_NE(dialog, nullptr);
        // The dialog is closed a second time and looked at after it has left the layer, so this
        // reference keeps it alive until the end of the round.
        engine::RefPtr<TutorialPomugamiDialog> keep(dialog);
        // Stops in the middle of the text on purpose: from "a_" a talk that ran on behind the
        // question, or started its row again, would show a different text afterwards.
        et::stepFrames(8);
        const std::vector<std::string> before = shown(dialog);
        ASSERT_EQ(before, std::vector<std::string>{"a_"});
        tap(dialog->getMainPlayer(), c.button);
        if (c.answer >= 0) {
            TutorialSkipAllDialog* question = pomutest::openDialogIn<TutorialSkipAllDialog>(dialogLayer);
            ASSERT_NE(question, nullptr);
            EXPECT_FALSE(dialog->isTapable());
            settle(question);
            tap(nested(question->getMainPlayer(), "dlg_skip_all_dlg_skip_all_1"),
                c.answer == E_RESULT_OK ? "button_common_ok_1" : "button_common_cancel_1");
            ASSERT_TRUE(waitClosed(question));
        }
        if (c.codes.empty()) {
            // Opening, answering and closing the question took many frames, yet no letter was
            // added: the talk stood still meanwhile.
            EXPECT_TRUE(dialog->isTapable()) << "back to the talk";
            EXPECT_EQ(shown(dialog), before) << "at the same letter";
            EXPECT_EQ(ends, 0);
            dialog->close(E_RESULT_OK);
        }
        ASSERT_TRUE(waitClosed(dialog));
        // After a cancelled question the code is the one from the test's own close and says
        // nothing about the button, so it is not compared.
        if (!c.codes.empty()) {
            EXPECT_EQ(codes, c.codes);
        }
        EXPECT_EQ(ends, 1) << "the end callback runs once";
        dialog->close(E_RESULT_OK);
        EXPECT_EQ(ends, 1) << "a close after the close does nothing";
        EXPECT_FALSE(UserDefaultKey::isTutorialSkipAll()) << "storing it is the window's";
    }
}

// Confirms the same question as the test above, but on a talk that belongs to a window. The window
// acts on the closing result: it stores the flag and ends the tutorial, so step 60302 does not
// follow.
TEST_F(TutorialPomugamiDialogTest, ConfirmedSkipAllThroughTheWindowSkipsTheTutorialAndLaterOnesWithoutATalk)
{
    TutorialPomugamiDialog* dialog = startOnWindow(60301);
    ASSERT_NE(dialog, nullptr);
    settle(dialog);
    tap(dialog->getMainPlayer(), "button_common_skip_all_1");
    auto* question = pomutest::openDialogIn<TutorialSkipAllDialog>(dialogLayer);
    ASSERT_NE(question, nullptr);
    settle(question);
    EXPECT_EQ(talk(), dialog) << "the question starts no second talk";
    tap(nested(question->getMainPlayer(), "dlg_skip_all_dlg_skip_all_1"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_TRUE(UserDefaultKey::isTutorialSkipAll());
    EXPECT_FALSE(TutorialManager::getInstance()->isPlaying());
    window->startTutorial(60401);
    // Gives a talk the chance to open before its absence is checked.
    et::stepFrames(2);
    EXPECT_EQ(talk(), nullptr) << "a skippable tutorial is skipped unseen";
}

// 10305 and 70301 run with the flag off, so a hidden skip-all button there comes from the tutorial
// and not from the flag. The two cases of 60301 differ in the flag alone, which takes away
// skip-all but leaves the plain skip button.
TEST_F(TutorialPomugamiDialogTest, TheSkipButtonsShowByTutorialAndSkipAllOnlyUntilItIsSet)
{
    struct Case
    {
        int tutorialId;
        bool skipAllSet;
        bool skip;
        bool skipAll;
    };
    const Case cases[] = {
        {60301, false, true, true},
        {60301, true, true, false},
        {10305, false, false, false},
        {70301, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialId);
        // Set before the talk is created, so that the talk finds the value of this case when it
        // sets up its buttons.
        engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::TUTORIAL_SKIP_ALL, c.skipAllSet);
        TutorialPomugamiDialog* dialog = openTalk(c.tutorialId, nullptr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(visible(dialog->getMainPlayer(), "button_common_skip_1"), c.skip);
        EXPECT_EQ(visible(dialog->getMainPlayer(), "button_common_skip_all_1"), c.skipAll);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

// Row 0 of 60501 has kind 1 as well but shows at once; the wait begins with row 1.
TEST_F(TutorialPomugamiDialogTest, AWaitingRowClosesItsBalloonAndOpensItOnlyWhenTheScreenBelowSaysItIsDone)
{
    std::vector<int> codes;
    TutorialPomugamiDialog* dialog = openTalk(60501, &codes);
    ASSERT_NE(dialog, nullptr);
    // The first tap completes "go", the second moves on to the waiting row.
    tapTalk();
    tapTalk();
    ASSERT_TRUE(et::runUntil([&] { return dialog->isWaitingForAction(); }, 60, "the wait"));
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{60501, 1}}));
    EXPECT_TRUE(visible(dialog->getMainPlayer(), "ui_common_black"));
    EXPECT_TRUE(dialog->getMainPlayer()->isPaused());
    EXPECT_TRUE(dialog->getLines().empty());
    // 120 frames are two seconds at 60 frames a second, far more than the 13 a balloon needs to
    // open, so one that reopened by itself would be noticed.
    et::stepFrames(120);
    EXPECT_FALSE(dialog->isTapable()) << "it waits as long as it takes";
    // A tap during the wait must have no effect: the talk neither closes nor moves on.
    tapTalk();
    EXPECT_TRUE(codes.empty());

    // Stands in for the screen below, which reports with this event that the player's action is
    // done. The balloon then opens with the four letters of "wait" still hidden.
    EventManager::dispatch("event_MatrixPopupEnd");
    settle(dialog);
    EXPECT_FALSE(dialog->isWaitingForAction());
    EXPECT_EQ(shown(dialog), std::vector<std::string>{"____"});
    tapTalk();
    tapTalk();
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

TEST_F(TutorialPomugamiDialogTest, LongTextsShowThreeLinesAndEmptyRowsMoveOnByThemselves)
{
    std::vector<int> codes;
    TutorialPomugamiDialog* dialog = openTalk(60401, &codes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shown(dialog), (std::vector<std::string>{"___", "___", "_____"})) << "the fourth line is dropped";
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "ui_common_black")) << "row kind 3 shows no cover";
    const auto [frames, letterSounds] = revealTimes(dialog);
    // The three lines hold 3 + 3 + 5 = 11 letters. The dropped "four" would make it 15, and a line
    // break counts neither as a letter nor as a sound.
    EXPECT_EQ(frames.size(), 11u);
    EXPECT_EQ(letterSounds, 11);
    // One tap is enough, because revealTimes came back with the marker showing and the text
    // already whole.
    tapTalk();
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});

    struct Case
    {
        int tutorialId;
        const char* what;
    };
    for (const Case& c : {Case{60601, "an empty row, then a text"}, Case{60701, "one empty row"},
                          Case{60801, "no rows at all"}}) {
        SCOPED_TRACE(c.what);
        // Both vectors still hold entries from the talk before, which would spoil the exact
        // comparisons and end the wait for `played` at once.
        codes.clear();
        played.clear();
        dialog = openTalk(c.tutorialId, &codes);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getLines().empty());
        // The empty first row has to give way to row 1 without a tap and announce it like any
        // other move. The "z" would then wait for taps, so the test closes this talk itself; the
        // other two talks close on their own, with the same code.
        if (c.tutorialId == 60601) {
            ASSERT_TRUE(et::runUntil([this] { return !played.empty(); }, 60, "moved on"));
            settle(dialog);
            EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{60601, 1}}));
            EXPECT_EQ(shown(dialog), std::vector<std::string>{"_"});
            dialog->close(E_RESULT_OK);
        }
        ASSERT_TRUE(waitClosed(dialog)) << "an empty last row ends the talk";
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

} // namespace
} // namespace dialogtest
