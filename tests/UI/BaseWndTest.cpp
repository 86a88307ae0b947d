/*
 * Drives windows and dialogs frame by frame and checks when they accept taps, when their result
 * callback runs and who receives the back key. A typical test opens a window, lets the open labels
 * end with settle(), then taps a part or presses back and waits a limited number of frames for the
 * answer. Callbacks push result codes into local vectors, so a missing, repeated or wrong answer
 * shows as a vector mismatch. AtOnceDialog covers dialogs that are gone before the call that
 * closes them returns. Pauses between key presses and delayed calls are passed with advanceTime(),
 * so a test sets its own clock.
 */
#include "WndFixture.h"

#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/LoadingDialog.h"
#include "engine/Director.h"
#include "engine/RefPtr.h"

namespace uitest {
namespace {

using BaseWndTest = WndFixture;

TEST_F(BaseWndTest, AWindowIsTappableOnlyFromOpenedAndAnswersOnceWhenItsCloseLabelsEnd)
{
    std::vector<int> codes;
    TestWnd* wnd = TestWnd::create();
    // Keeps the window's memory valid after it has removed itself from the scene, because
    // getParent(), getResultCode() and reOpen() are still called on it at the end.
    engine::RefPtr<TestWnd> held(wnd);
    sceneLayer->addChild(wnd);
    wnd->open([&](EResultCode code) { codes.push_back(code); });
    EXPECT_TRUE(wnd->isOpen());
    EXPECT_FALSE(wnd->isTapable()) << "untappable while the open labels play";
    AnimationPlayer* player = wnd->getMainPlayer();
    tap(player, "btn_a");
    EXPECT_EQ(wnd->taps, 1) << "buttons react while opening; taps the window gates are its own";
    settle(wnd);

    // The close button is a one-shot that closes with 0; a second tap while the close labels play does
    // nothing.
    tap(player, "btn_close");
    EXPECT_TRUE(wnd->isClosing());
    EXPECT_FALSE(wnd->isTapable());
    EXPECT_FALSE(wnd->isOpen());
    tap(player, "btn_close");
    // Asks for 5 while the window is already closing with 0. The first close decides the result,
    // so 5 must show up neither in codes nor in getResultCode().
    wnd->close(static_cast<EResultCode>(5));
    EXPECT_TRUE(codes.empty()) << "the answer comes when the close labels end";
    EXPECT_TRUE(et::runUntil([&] { return wnd->getParent() == nullptr; }, 60, "the window removed itself"));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(wnd->getResultCode(), E_RESULT_OK);
    wnd->reOpen();
    EXPECT_FALSE(wnd->isOpen()) << "a closing window does not reopen";
    // Gives a second answer time to arrive; codes must still hold the single 0.
    et::stepFrames(30);
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(BaseWndTest, DialogsOnAWindowStackByZAndTheWindowIsTappableAgainAtEachClose)
{
    TestWnd* wnd = openWindow();
    std::vector<int> answers;
    TestDialog* first = TestDialog::create();
    wnd->openDialogToFront(first, [&](EResultCode code) { answers.push_back(code); });
    EXPECT_FALSE(wnd->isTapable());
    EXPECT_EQ(first->getLocalZOrder(), 1) << "the main player sits at 0";
    settle(first);
    TestDialog* second = TestDialog::create();
    // The offset of 100 tells the two callbacks apart: a cancel of the second dialog would be
    // recorded as 101, one of the first as 1.
    wnd->openDialogToFront(second, [&](EResultCode code) { answers.push_back(100 + code); });
    EXPECT_EQ(second->getLocalZOrder(), 2);
    EXPECT_EQ(wnd->getOpenDialogCount(), 2);
    settle(second);

    // The lower dialog closes while the upper one is still open. The window turns tappable at this
    // first answer and does not wait for the open count, which goes from 2 to 1, to reach 0.
    first->close(E_RESULT_CANCEL);
    ASSERT_TRUE(et::runUntil([&] { return !answers.empty(); }, 60, "the first dialog answered"));
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_TRUE(wnd->isTapable()) << "tappable again although the second dialog still shows";
    EXPECT_EQ(wnd->getOpenDialogCount(), 1);
    EXPECT_EQ(second->getParent(), wnd);

    // Children at 1000 and above (headers) stay above dialogs opened to the front.
    engine::Node* header = engine::Node::create();
    // The header at 1001 must be left out when the front order is worked out. Below 1000 the
    // highest child is then low at 3, so the third dialog gets 4; counting the header would give
    // 1002.
    wnd->addChild(header, 1001);
    engine::Node* low = engine::Node::create();
    wnd->addChild(low, 3);
    TestDialog* third = TestDialog::create();
    wnd->openDialogToFront(third, nullptr);
    EXPECT_EQ(third->getLocalZOrder(), 4);

    // Second and third are open at this point, so the count of 2 shows that the null dialog was
    // neither added nor counted.
    wnd->openDialog(
        nullptr, [&](EResultCode) { answers.push_back(-1); }, 9, nullptr);
    EXPECT_EQ(wnd->getOpenDialogCount(), 2) << "a null dialog is ignored";
}

TEST_F(BaseWndTest, OpeningToTheFrontOnlyWhileTappableCallsTheFactoryOnlyThen)
{
    TestWnd* wnd = TestWnd::create();
    sceneLayer->addChild(wnd);
    wnd->open(nullptr);
    int made = 0;
    // Counts its own calls, so the test can tell a refusal that built nothing from one that built
    // a dialog and dropped it.
    auto factory = [&]() -> BaseDialog* {
        ++made;
        return TestDialog::create();
    };
    EXPECT_FALSE(wnd->openDialogToFrontIfTapable(factory, nullptr));
    EXPECT_EQ(made, 0);
    settle(wnd);
    EXPECT_TRUE(wnd->openDialogToFrontIfTapable(factory, nullptr));
    EXPECT_EQ(made, 1);
    // This overload takes a dialog that is already built, so the refusal shows in the false result
    // and in the open count staying at 1.
    EXPECT_FALSE(wnd->openDialogToFrontIfTapable(TestDialog::create(), nullptr))
        << "the first dialog made it untappable";
    EXPECT_EQ(wnd->getOpenDialogCount(), 1);
}

TEST_F(BaseWndTest, TheBackKeyClosesTheTopmostDialogOnlyAndWithNoneReachesTheWindow)
{
    std::vector<int> windowCodes;
    TestWnd* wnd = openWindow(&windowCodes);
    std::vector<int> dialogCodes;
    TestDialog* dialog = TestDialog::create();
    wnd->openDialogToFront(dialog, [&](EResultCode code) { dialogCodes.push_back(code); });
    settle(dialog);

    et::pressBack();
    EXPECT_TRUE(dialog->isClosing()) << "the dialog decides, being the window without child windows";
    EXPECT_FALSE(wnd->isClosing());
    ASSERT_TRUE(et::runUntil([&] { return !dialogCodes.empty(); }, 60, "the dialog answered"));
    EXPECT_EQ(dialogCodes, std::vector<int>{1});

    EXPECT_EQ(wnd->backKeys, 0);
    // The back key rests for a short while after a press that acted. Without this step the second
    // press could fall into that rest and never reach the window.
    et::advanceTime(0.2);
    et::pressBack();
    EXPECT_EQ(wnd->backKeys, 1) << "with no dialog left the key reaches the window";
    // The fixture's window closes itself with 1 on the back key unless closeOnBack is turned off,
    // which is where the 1 in windowCodes comes from.
    ASSERT_TRUE(et::runUntil([&] { return !windowCodes.empty(); }, 60, "the window answered"));
    EXPECT_EQ(windowCodes, std::vector<int>{1});
}

/// A dialog that closes at once: one with no animation (nothing opens it, so it is made tappable by hand), or
/// one whose animation has its open labels only; "btn_cancel" closes it with 1.
class AtOnceDialog : public BaseDialog
{
  public:
    static constexpr const char* FILE = "ui/ui_test_open_only.ssbp";

    // _animated is set before init(), so the getters below answer for the right variant from the
    // first call on. If init() fails the object is deleted by hand, as the autorelease pool does
    // not own it yet; after autorelease() it must not be deleted directly.
    static AtOnceDialog* create(bool animated)
    {
        auto* dialog = new AtOnceDialog();
        dialog->_animated = animated;
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
    /// The file of the animated one: "dlg/main" with "open" and "opened" only.
    static void writeFile()
    {
        pomutest::UiAnime openOnly("main");
        // With no close labels there is no animation for close() to wait for, so the dialog
        // answers and goes within the closing call itself.
        openOnly.labels = {{"open", 0}, {"opened", 4}};
        pomutest::writeUiProject(FILE, {pomutest::UiPack("dlg", {{"btn_cancel", "button", -100, -200}}, {openOnly})});
    }
    std::string getSsbpPath() override { return _animated ? FILE : ""; }
    std::string getDataKey() override { return _animated ? "ui_test_open_only" : ""; }
    std::string getSsaeName() override { return "dlg"; }
    std::string getMotionName() override { return "main"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "btn_cancel", E_RESULT_CANCEL});
    }

  private:
    bool _animated = false;
};

TEST_F(BaseWndTest, AWindowClosedAtOnceOutlivesWhatClosedItAndOnlyTheNextKeyReachesTheWindowBelow)
{
    // The project file has to exist before the first animated dialog is created, since that dialog
    // loads it.
    AtOnceDialog::writeFile();
    enum class Place { ALONE, ON_A_WINDOW, ON_THE_DIALOG_LAYER };
    struct Case
    {
        const char* what;
        bool animated;
        Place place;
        bool byButton;
    };
    // The cases combine the two variants with the three places a dialog can be shown. The cancel
    // button is tapped in the animated cases only, because a dialog without animation has no part
    // to tap.
    const Case cases[] = {
        {"no animation, alone in the scene, back key", false, Place::ALONE, false},
        {"no animation, opened on a window, back key", false, Place::ON_A_WINDOW, false},
        {"no animation, on the dialog layer over a window, back key", false, Place::ON_THE_DIALOG_LAYER, false},
        {"no close labels, alone in the scene, back key", true, Place::ALONE, false},
        {"no close labels, opened on a window, back key", true, Place::ON_A_WINDOW, false},
        {"no close labels, on the dialog layer over a window, back key", true, Place::ON_THE_DIALOG_LAYER, false},
        {"no close labels, opened on a window, its cancel button", true, Place::ON_A_WINDOW, true},
        {"no close labels, on the dialog layer over a window, its cancel button", true, Place::ON_THE_DIALOG_LAYER,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Alone in the scene there is no window below, so below is null and the checks on it are
        // skipped.
        TestWnd* below = c.place == Place::ALONE ? nullptr : openWindow();
        // The window below must survive the three later presses to count them; with closeOnBack
        // left on, the first of them would close it.
        if (below)
            below->closeOnBack = false;
        std::vector<int> codes;
        const auto record = [&codes](EResultCode code) { codes.push_back(code); };
        AtOnceDialog* dialog = AtOnceDialog::create(c.animated);
        ASSERT_NE(dialog, nullptr);
        switch (c.place) {
        case Place::ALONE:
            sceneLayer->addChild(dialog);
            dialog->open(record);
            break;
        case Place::ON_A_WINDOW:
            below->openDialogToFront(dialog, record);
            break;
        case Place::ON_THE_DIALOG_LAYER:
            BaseDialog::openDialog(dialog, record, 0);
            break;
        }
        // A weak handle lets the test see the dialog's destruction without delaying it. The frames
        // stepped next let the autorelease pool drop its reference; until then the dialog could
        // not disappear during its own close. Once closed, the dialog pointer dangles, so the
        // checks after that use alive and codes instead.
        const std::weak_ptr<bool> alive = dialog->getAliveHandle();
        // From here on only its parent holds it.
        et::stepFrames(c.animated ? 30 : 1);
        if (!c.animated)
            dialog->setTapable(true);
        ASSERT_TRUE(dialog->isTapable());

        if (c.byButton) {
            // The position is read before the touch starts, because the dialog and its player are
            // gone when touchEnd() returns.
            const engine::Vec2 at = centerOf(dialog->getMainPlayer()->spriteOfPart("btn_cancel"));
            et::touchBegin(at);
            et::stepFrames(3);
            et::touchEnd(at);
        } else {
            et::pressBack();
        }
        // No frame is stepped between the closing input and these checks, so the answer and the
        // destruction must both have happened inside pressBack() or touchEnd().
        EXPECT_EQ(codes, std::vector<int>{1});
        EXPECT_TRUE(alive.expired()) << "gone once what closed it returned";
        if (below) {
            EXPECT_EQ(below->backKeys, 0) << "the key that closed the dialog does nothing more";
            EXPECT_TRUE(below->isTapable());
        }
        // Stepping 0.2 seconds before a press takes it past the key's rest, the first one
        // included, which follows the key that closed the dialog. With no window below, the
        // presses still prove that the callback does not run again.
        for (int press = 0; press < 3; ++press) {
            et::advanceTime(0.2);
            et::pressBack();
        }
        EXPECT_EQ(codes, std::vector<int>{1});
        if (below) {
            EXPECT_EQ(below->backKeys, 3) << "each later key reaches the window below";
            below->removeFromParent();
        }
        // Lets the removal finish before the next case opens its own window.
        et::stepFrames(1);
    }
}

TEST_F(BaseWndTest, AHeldBackKeyActsOncePerRest)
{
    TestWnd* wnd = openWindow();
    wnd->closeOnBack = false;
    // Two presses with no time between them count as one, as a held key that repeats would send
    // them.
    et::pressBack();
    et::pressBack();
    EXPECT_EQ(wnd->backKeys, 1);
    et::advanceTime(0.05);
    et::pressBack();
    EXPECT_EQ(wnd->backKeys, 1);
    // The times add up: 0.05 s after the press that acted a new one is ignored, and 0.05 + 0.06 =
    // 0.11 s after it one acts. The rest therefore ends somewhere between these two.
    et::advanceTime(0.06);
    et::pressBack();
    EXPECT_EQ(wnd->backKeys, 2);
}

TEST_F(BaseWndTest, TheBackKeyLeavesTheWindowAloneWhenSomethingElseMustDecide)
{
    struct Case
    {
        const char* what;
        std::function<void(BaseWnd*)> arrange;
        // Takes back what removing the window and emptying the dialog layer is not relied on to
        // clear. Here that is the loading overlay, which is closed through LoadModalWnd.
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"a message dialog on the dialog layer",
         [](BaseWnd*) {
             CommonDialog::showMessageDialog("message", "title", CommonDialog::TYPE_CLOSE, nullptr);
         },
         [] {}},
        {"the loading overlay", [](BaseWnd*) { LoadModalWnd::open(); }, [] { LoadModalWnd::close(); }},
        {"a back-key-disabled window", [](BaseWnd* wnd) { wnd->setAndroidBackKeyDisable(true); }, [] {}},
        {"an untappable window", [](BaseWnd* wnd) { wnd->setTapable(false); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWnd* wnd = openWindow();
        c.arrange(wnd);
        // Lets the dialog or overlay finish opening, so the key is refused in its settled state
        // and not merely during the opening.
        et::stepFrames(30);
        et::pressBack();
        EXPECT_EQ(wnd->backKeys, 0);
        EXPECT_FALSE(wnd->isClosing());
        c.undo();
        wnd->removeFromParent();
        dialogLayer->removeAllChildren();
        et::stepFrames(1);
    }
}

TEST_F(BaseWndTest, TheBackKeyOverTheLoadingOverlayNeverClosesIt)
{
    openWindow();
    LoadModalWnd::open();
    et::stepFrames(30);
    for (int i = 0; i < 3; ++i) {
        // The 0.2 seconds after a press outlast the key's rest, so the overlay has to withstand
        // three separate presses and not one press with two ignored repeats.
        et::pressBack();
        et::advanceTime(0.2);
    }
    ASSERT_NE(LoadModalWnd::getLoadingDialog(), nullptr);
    EXPECT_FALSE(LoadModalWnd::getLoadingDialog()->isClosing());
    LoadModalWnd::close();
    EXPECT_EQ(LoadModalWnd::getLoadingDialog(), nullptr);
}

TEST_F(BaseWndTest, WhileATutorialPlaysTheBackKeyDoesNotCloseTheWindow)
{
    TestWnd* wnd = openWindow();
    // One row without a successor is enough: nothing advances the tutorial here, so it is still
    // playing when the key is pressed.
    addTutorials(
        R"({"MastTutorial": [{"tutorialId": 50101, "type": 0, "trigger": 1, "stage": 0, "nextId": 0}]})");
    TutorialManager::getInstance()->startTutorial(50101);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying());
    et::pressBack();
    EXPECT_EQ(wnd->backKeys, 0);
    EXPECT_FALSE(wnd->isClosing());
}

TEST_F(BaseWndTest, ATouchOnAnEmptyAreaIsClaimedByTheTopmostWindow)
{
    TestWnd* below = openWindow();
    TestWnd* above = openWindow();
    int belowTouches = 0;
    // Replaces the lower window's own touch handler with a counter that claims the touch by
    // returning true.
    below->getTouchListener()->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++belowTouches;
        return true;
    };
    et::touchBegin(engine::Vec2(600, 900));
    et::touchEnd(engine::Vec2(600, 900));
    EXPECT_EQ(belowTouches, 0);
    // Repeating the touch at the same point with the upper window gone shows that the point does
    // reach the lower window. The 0 before was therefore the upper window's doing.
    above->removeFromParent();
    et::touchBegin(engine::Vec2(600, 900));
    et::touchEnd(engine::Vec2(600, 900));
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(BaseWndTest, ADelayedCallRunsAfterItsSecondsAndNeverOnceTheWindowIsGone)
{
    TestWnd* wnd = openWindow();
    int runs = 0;
    // Due at 0.5 s: at 0.45 s nothing has run, at 0.45 + 0.1 = 0.55 s it has run once.
    wnd->callFuncAfterDelay(0.5f, [&] { ++runs; });
    et::advanceTime(0.45);
    EXPECT_EQ(runs, 0);
    et::advanceTime(0.1);
    EXPECT_EQ(runs, 1);
    // This call is still pending when the window leaves the scene. A full second passes its due
    // time, and runs must stay at 1.
    wnd->callFuncAfterDelay(0.5f, [&] { ++runs; });
    wnd->removeFromParent();
    et::advanceTime(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(BaseWndTest, TheApplicationEndQuestionEndsOnlyOnOk)
{
    TestWnd* wnd = openWindow();
    // Cancel has to come first. Nothing in the loop resets the end request, so after an OK the
    // check for cancel would find it still set.
    for (const char* button : {"button_common_cancel", "button_common_ok"}) {
        wnd->confirmAndApplicationEnd();
        auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getType(), CommonDialog::TYPE_OK_CANCEL);
        settle(dialog);
        tap(dialog->getMainPlayer(), button);
        // Covers the close labels, so the answer has run and the cancelled dialog has left the
        // layer before the next round looks one up by the same name.
        et::stepFrames(30);
        EXPECT_EQ(engine::Director::getInstance()->isEndRequested(),
                  std::string(button) == "button_common_ok");
    }
}

} // namespace
} // namespace uitest

