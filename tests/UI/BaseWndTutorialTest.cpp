/*
 * Checks how a window carries out the steps of a tutorial and what moves the tutorial on to the
 * next row. SetUp() registers short chains of steps; a test starts one and then opens a
 * TutorialWnd, which takes up the current step when its open labels end. The step ends through a
 * button tap, a board event or a dialog's close, and the TutorialManager's new current row is read
 * with currentStep(). Spotlight, guide character and talk are put on the dialog layer rather than
 * on the window, so the tests look for them there.
 */
#include "WndFixture.h"

#include "Core/UserDefaultKey.h"
#include "Data/ConfigInfo.h"
#include "Dialog/Profile/ProfileIconInitialDialog.h"
#include "Dialog/Profile/ProfileSetUserNameDialog.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "engine/RefPtr.h"

namespace uitest {
namespace {

/// A window whose tutorial step 1001 points at "btn_a"; "tab_a" is a second tracked button.
class TutorialWnd : public TestWnd
{
  public:
    // The player has to be set up before makeButton(), which attaches to its parts. The tap
    // lambdas hold a plain pointer to the window, so the buttons must not outlive it. The separate
    // counters show which button's action ran.
    static TutorialWnd* create()
    {
        auto* wnd = new TutorialWnd();
        wnd->init();
        wnd->initPlayer("ui_test", "wnd", "main", "btn_close");
        wnd->makeButton(wnd->getMainPlayer(), "btn_a", [wnd](AnimationPartSprite*) { ++wnd->taps; });
        wnd->makeButton(wnd->getMainPlayer(), "tab_a", [wnd](AnimationPartSprite*) { ++wnd->otherTaps; });
        wnd->autorelease();
        return wnd;
    }
    // kind is the type column of the tutorial row. For 1001 the method names the part to spotlight
    // and sets anime; for other kinds it returns null and leaves anime as it was. The
    // using-declaration below keeps BaseWnd's overloads of this name callable, which the override
    // would otherwise hide.
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& anime) override
    {
        if (kind != 1001)
            return nullptr;
        anime = FOCUS_ANIME_MIDDLE;
        return getMainPlayer()->spriteOfPart("btn_a");
    }
    // Records the step instead of playing a guide, so the order of the guides can be compared as a
    // list.
    void playMatrixGuide(int step) override { matrixGuides.push_back(step); }
    // Reports a fixed position, leaves the size as passed in and records the step.
    void setUpMatrixGuide(int step, engine::Vec2& position, engine::Size&, int) override
    {
        position = engine::Vec2(10, 20);
        matrixSetUps.push_back(step);
    }
    using BaseWnd::getTutorialFocusPart;
    int otherTaps = 0;
    std::vector<int> matrixGuides;
    std::vector<int> matrixSetUps;
};

// Adds tutorial master data, helpers for opening a window in the middle of a step, and lookups of
// the current step and the open talk.
class BaseWndTutorialTest : public WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        // The spotlight and guide files are not needed as art here.
        ss::setLenientMode(true);
        // The tests use one chain per kind of step: 1001 is a button step, 2 a board tap, 11 a
        // board pick, 201 a talk, 401 the name entry and 901 the review. A chain ends in a type 0
        // row whose nextId is 0, which gives the tests a resting place to check after the step
        // under test. Talk 60301 has three texts: the first two share character type 1 and the
        // third has type 2, which the guide test relies on.
        addTutorials(R"({
          "MastTutorial": [
            {"tutorialId": 60101, "type": 1001, "trigger": 1, "stage": 0, "nextId": 60102},
            {"tutorialId": 60102, "type": 0, "trigger": 0, "stage": 0, "nextId": 0},
            {"tutorialId": 60201, "type": 2, "trigger": 1, "stage": 0, "nextId": 60202},
            {"tutorialId": 60202, "type": 11, "trigger": 0, "stage": 0, "nextId": 60203},
            {"tutorialId": 60203, "type": 0, "trigger": 0, "stage": 0, "nextId": 0},
            {"tutorialId": 60301, "type": 201, "trigger": 1, "stage": 0, "nextId": 60302},
            {"tutorialId": 60302, "type": 0, "trigger": 0, "stage": 0, "nextId": 0},
            {"tutorialId": 60401, "type": 401, "trigger": 1, "stage": 0, "nextId": 60402},
            {"tutorialId": 60402, "type": 0, "trigger": 0, "stage": 0, "nextId": 0},
            {"tutorialId": 60901, "type": 901, "trigger": 1, "stage": 0, "nextId": 60902},
            {"tutorialId": 60902, "type": 0, "trigger": 0, "stage": 0, "nextId": 0},
            {"tutorialId": 10301, "type": 201, "trigger": 2, "stage": 3, "nextId": 10305},
            {"tutorialId": 10305, "type": 0, "trigger": 0, "stage": 3, "nextId": 0}
          ],
          "MastTutorialText": [
            {"tutorialId": 60301, "seq": 0, "text": "a", "pomugamiType": 1, "type": 0},
            {"tutorialId": 60301, "seq": 1, "text": "b", "pomugamiType": 1, "type": 0},
            {"tutorialId": 60301, "seq": 2, "text": "c", "pomugamiType": 2, "type": 0},
            {"tutorialId": 10301, "seq": 0, "text": "d", "pomugamiType": 1, "type": 0}
          ]
        })");
    }
    // The lenient mode is a global switch, so it is turned off again here; left on, it would also
    // apply to tests that run later in the same process.
    void TearDown() override
    {
        ss::setLenientMode(false);
        WndFixture::TearDown();
    }

    // Start the tutorial before calling this: the window takes up the current step when its open
    // labels end, so the step is running by the time settle() returns.
    TutorialWnd* openTutorialWindow()
    {
        TutorialWnd* wnd = TutorialWnd::create();
        sceneLayer->addChild(wnd);
        wnd->open(nullptr);
        settle(wnd);
        return wnd;
    }
    /// Opens a window whose open labels start a talk, and returns the window once the talk has opened.
    TutorialWnd* openTalkWindow()
    {
        // Waits for the talk and not for the window, since the window stays untappable as long as
        // the talk shows. ASSERT_TRUE cannot be used in a function that returns a value, so a
        // timeout is recorded as a failure and the null check keeps settle() away from a missing
        // talk.
        TutorialWnd* wnd = TutorialWnd::create();
        sceneLayer->addChild(wnd);
        wnd->open(nullptr);
        EXPECT_TRUE(et::runUntil([&] { return talk() != nullptr; }, 60, "the talk started"));
        if (talk())
            settle(talk());
        return wnd;
    }
    // Returns 0 when there is no current row. The ids registered here are not 0, so 0 clearly
    // means that no step is current.
    static int currentStep()
    {
        const TutorialMast* row = TutorialManager::getInstance()->getCurrentTutorial();
        return row ? row->tutorialId : 0;
    }
    // Searches the dialog layer anew at each call and returns null when no talk is there, so it
    // also serves to wait for a talk to appear or to go.
    TutorialPomugamiDialog* talk() const
    {
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* dialog = dynamic_cast<TutorialPomugamiDialog*>(child))
                return dialog;
        return nullptr;
    }
};

TEST_F(BaseWndTutorialTest, AButtonStepSpotlightsItsPartAndMovesOnAtTheFirstTapOfIt)
{
    TutorialManager::getInstance()->startTutorial(60101);
    TutorialWnd* wnd = openTutorialWindow();
    engine::Node* focus = dialogLayer->getChildByName(BaseWnd::FOCUS_PLAYER_NAME);
    ASSERT_NE(focus, nullptr) << "the window resumed the step when its open labels ended";
    // At -3 the spotlight lies below the talk, which is shown at -2, and below message dialogs at
    // 0.
    EXPECT_EQ(focus->getLocalZOrder(), -3);
    // The part is at x 300 and the screen centre at 375, so the spotlight belongs at x = -75 on
    // the dialog layer.
    EXPECT_EQ(focus->getPosition(), engine::Vec2(300 - 375, 100))
        << "the part's place, from the screen centre";
    EXPECT_TRUE(wnd->isPlayingFocus());

    tap(wnd->getMainPlayer(), "tab_a");
    EXPECT_EQ(wnd->otherTaps, 0) << "every other button's action is off during the step";
    EXPECT_EQ(currentStep(), 60101);

    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 1);
    EXPECT_EQ(currentStep(), 60102);
    EXPECT_FALSE(wnd->isPlayingFocus());
    // The switch that lets a tap drive the tutorial is off after the first tap. Otherwise the
    // second tap would advance from 60102, which has no successor, and currentStep() would return
    // 0.
    EXPECT_FALSE(wnd->getMainPlayer()->getButton("btn_a")->tapEventEnabled);
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(currentStep(), 60102) << "only the first tap moves the tutorial on";

    // The end of the tutorial gives the other buttons back.
    TutorialManager::getInstance()->advanceTutorial();
    tap(wnd->getMainPlayer(), "tab_a");
    EXPECT_EQ(wnd->otherTaps, 1);
}

TEST_F(BaseWndTutorialTest, BoardStepsWaitForTheirEventThenPlayTheNextStep)
{
    TutorialManager::getInstance()->startTutorial(60201);
    TutorialWnd* wnd = openTutorialWindow();
    EXPECT_EQ(wnd->matrixGuides, std::vector<int>{60201});
    // Both steps are first sent the event that the other kind waits for, to show that it is
    // ignored. 60201 moves on at event_TapEnd, 60202 at event_TutorialOnSelectedPomu. The guide of
    // 60202 plays at once on the change, without the window being opened again.
    EventManager::dispatch("event_TutorialOnSelectedPomu");
    EXPECT_EQ(currentStep(), 60201) << "a tap step waits for the tap's end";
    EventManager::dispatch("event_TapEnd");
    EXPECT_EQ(currentStep(), 60202);
    EXPECT_EQ(wnd->matrixGuides, (std::vector<int>{60201, 60202}));
    EventManager::dispatch("event_TapEnd");
    EXPECT_EQ(currentStep(), 60202) << "a pick step waits for the pick";
    EventManager::dispatch("event_TutorialOnSelectedPomu");
    EXPECT_EQ(currentStep(), 60203);
}

TEST_F(BaseWndTutorialTest, ABoardStepWhoseTutorialEndedFirstLeadsNowhereAndTheButtonsComeBackAtTheEnd)
{
    // The step's tap cleared the stage, which ends the tutorial before any tap's end.
    TutorialManager::getInstance()->startTutorial(60201);
    TutorialWnd* wnd = openTutorialWindow();
    tap(wnd->getMainPlayer(), "tab_a");
    EXPECT_EQ(wnd->otherTaps, 0) << "the buttons are off during the step";
    TutorialManager::getInstance()->skipTutorial(true);
    tap(wnd->getMainPlayer(), "tab_a");
    EXPECT_EQ(wnd->otherTaps, 1) << "back with the tutorial's end";
    // This event arrives after the tutorial has ended. The wait left over from step 60201 must
    // neither advance anything nor play the guide of 60202, so the list keeps its one entry.
    EventManager::dispatch("event_TapEnd");
    EXPECT_EQ(currentStep(), 0);
    EXPECT_EQ(wnd->matrixGuides, std::vector<int>{60201}) << "the step left plays no next step";
}

TEST_F(BaseWndTutorialTest, TheNameStepOpensTheNameThenThePictureDialogAndStartsTheBeginnerSale)
{
    ConfigInfo::getInstance()->addConfigData("BEGINNER_RUBY_SALE", "ON");
    // Empties the queue first, so a sale request found at the end must have been sent during this
    // test.
    HttpInfo::getInstance()->clearRequestQueue();
    TutorialManager::getInstance()->startTutorial(60401);
    TutorialWnd* wnd = TutorialWnd::create();
    sceneLayer->addChild(wnd);
    wnd->open(nullptr);
    BaseWnd* first = nullptr;
    // Both dialogs are children of the window and are told apart by their type. The search stores
    // its hit in first as a side effect, so the pointer can be used once the wait has succeeded.
    ASSERT_TRUE(et::runUntil(
        [&] {
            for (engine::Node* child : wnd->getChildren())
                if ((first = dynamic_cast<ProfileSetUserNameDialog*>(child)))
                    return true;
            return false;
        },
        60, "the name dialog opened"));
    first->close(E_RESULT_OK);
    BaseWnd* second = nullptr;
    ASSERT_TRUE(et::runUntil(
        [&] {
            for (engine::Node* child : wnd->getChildren())
                if ((second = dynamic_cast<ProfileIconInitialDialog*>(child)))
                    return true;
            return false;
        },
        60, "the picture comes after the name"));
    // Closing the name dialog alone does not finish the step; it moves on when the picture dialog
    // has closed as well.
    EXPECT_EQ(currentStep(), 60401);
    settle(second);
    second->close(E_RESULT_OK);
    ASSERT_TRUE(et::runUntil([&] { return currentStep() == 60402; }, 60, "the tutorial moved on"));
    bool sale = false;
    // The queue may hold other requests too, so it is searched for the path instead of being
    // compared as a whole.
    for (const auto& request : HttpInfo::getInstance()->getRequestQueue())
        sale = sale || request->path == "/purchase/beginnerRubySale";
    EXPECT_TRUE(sale);
}

TEST_F(BaseWndTutorialTest, TheReviewStepMovesOnWhenTheReviewGuideEnds)
{
    // Marks the guide as already shown, so the step needs no input and 60902 is current as soon as
    // the window has settled.
    engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, true);
    TutorialManager::getInstance()->startTutorial(60901);
    openTutorialWindow();
    EXPECT_EQ(currentStep(), 60902) << "a guide shown before runs its end at once";
}

TEST_F(BaseWndTutorialTest, TheTalkMovesOnWhenItClosesAndSkipsEndTheTutorial)
{
    TutorialManager::getInstance()->startTutorial(60301);
    TutorialWnd* wnd = openTalkWindow();
    TutorialPomugamiDialog* dialog = talk();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), -2);
    EXPECT_FALSE(wnd->isTapable()) << "the window waits for the talk";
    // The guide character is a separate player on the dialog layer and not a child of the talk, so
    // its removal is checked separately.
    ASSERT_NE(dialogLayer->getChildByName(BaseWnd::POMUGAMI_PLAYER_NAME), nullptr);
    dialog->close(E_RESULT_OK);
    ASSERT_TRUE(et::runUntil([&] { return talk() == nullptr; }, 60, "the talk closed"));
    EXPECT_TRUE(wnd->isTapable());
    EXPECT_EQ(currentStep(), 60302);
    EXPECT_EQ(dialogLayer->getChildByName(BaseWnd::POMUGAMI_PLAYER_NAME), nullptr)
        << "the guide goes when the talk starts to close";

    // The first window goes before the tutorial starts again, so only the window opened next can
    // answer the step.
    wnd->removeFromParent();
    TutorialManager::getInstance()->startTutorial(60301);
    openTalkWindow();
    // The talk has result codes of its own, which are cast because close() takes an EResultCode.
    // Skipping ends the tutorial here, whereas OK led on to 60302.
    talk()->close(static_cast<EResultCode>(TutorialPomugamiDialog::RESULT_SKIP_ALL));
    ASSERT_TRUE(et::runUntil([&] { return talk() == nullptr; }, 60, "the talk closed"));
    EXPECT_FALSE(TutorialManager::getInstance()->isPlaying());
    EXPECT_TRUE(UserDefaultKey::isTutorialSkipAll());
}

TEST_F(BaseWndTutorialTest, SkippingTheFirstTutorialsTalkForcesItsLastStep)
{
    TutorialManager::getInstance()->startTutorial(10301);
    openTalkWindow();
    talk()->close(static_cast<EResultCode>(TutorialPomugamiDialog::RESULT_SKIP_ALL));
    ASSERT_TRUE(et::runUntil([&] { return talk() == nullptr; }, 60, "the talk closed"));
    // For 60301 the same answer ended the tutorial; this one jumps to 10305. That id is also the
    // row's ordinary successor, so the skip flag checked next is what tells the skip from a normal
    // advance.
    EXPECT_EQ(currentStep(), 10305);
    EXPECT_TRUE(UserDefaultKey::isTutorialSkipAll());
}

TEST_F(BaseWndTutorialTest, TwoTextsAtOnePlaceWithOneCharacterTypeNeitherMoveNorChangeTheGuide)
{
    TutorialManager::getInstance()->startTutorial(60301);
    TutorialWnd* wnd = openTalkWindow();
    auto* guide = dynamic_cast<AnimationPlayer*>(dialogLayer->getChildByName(BaseWnd::POMUGAMI_PLAYER_NAME));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getPlayAnimeName(), "anm_pomugami_info/wait_mini_1");
    const engine::Vec2 at = guide->getPosition();
    // Moves the animation away from its first frame; without this a restart would leave the frame
    // number unchanged and go unnoticed.
    et::stepFrames(5);
    const int frame = guide->getFrameNo();

    // Asks for the text with seq 1, which has the same character type as seq 0, so the guide has
    // no reason to change.
    EventManager::dispatchPlayTutorialEvent(60301, 1);
    EXPECT_EQ(guide->getPlayAnimeName(), "anm_pomugami_info/wait_mini_1");
    EXPECT_EQ(guide->getFrameNo(), frame) << "the animation was not restarted";
    EXPECT_EQ(guide->getNumberOfRunningActions(), 0u) << "no slide";
    EXPECT_EQ(guide->getPosition(), at);

    // Another character type changes through the neutral form.
    EventManager::dispatchPlayTutorialEvent(60301, 2);
    // The text with seq 2 has type 2. The guide does not switch from 1 to 2 directly but first
    // plays the change from 1 to 0.
    EXPECT_EQ(guide->getPlayAnimeName(), "anm_pomugami_info/change_1to0");
    (void)wnd;
}

} // namespace
} // namespace uitest
