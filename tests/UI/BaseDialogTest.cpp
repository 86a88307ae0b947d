/*
 * Takes dialogs through opening, taps, closing and removal, and checks the result codes, parents,
 * sounds and overlay state they leave. Dialogs open either from a window with openDialogToFront or
 * through the static BaseDialog::openDialog, and a callback collects the codes. The tests advance
 * frames and time by hand, and they call settle before they expect a tap to count. LoadModalWnd
 * keeps one open count shared by its users, so a dialog may give back only the opening it made
 * itself.
 */
#include "WndFixture.h"

#include "App/PlayerData.h"
#include "Data/MapInfo.h"
#include "UI/LoadModalWnd.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

namespace uitest {
namespace {

using BaseDialogTest = WndFixture;

/// A dialog whose settings name no animation.
class BareDialog : public BaseDialog
{
  public:
    // Ends in autorelease, so callers get a pointer they do not own and must not delete.
    static BareDialog* create()
    {
        auto* dialog = new BareDialog();
        dialog->init();
        dialog->autorelease();
        return dialog;
    }
};

TEST_F(BaseDialogTest, AResultButtonAnswersOnceWithItsCodeAndOnlyAfterOpened)
{
    struct Case
    {
        const char* button;
        // The button sits in the player of the part "inner", not in the main player.
        bool nested;
        int code;
    };
    for (const Case& c :
         {Case{"btn_ok", false, 0}, Case{"btn_cancel", false, 1}, Case{"btn_inner", true, 7}}) {
        SCOPED_TRACE(c.button);
        TestWnd* wnd = openWindow();
        std::vector<int> codes;
        TestDialog* dialog = TestDialog::create();
        // Keeps the dialog alive past its closing, since isClosed and getParent are still read
        // after it has left its parent.
        engine::RefPtr<TestDialog> held(dialog);
        wnd->openDialogToFront(dialog, [&](EResultCode code) { codes.push_back(code); });
        AnimationPlayer* player =
            c.nested ? dialog->getMainPlayer()->playerOfPart("inner") : dialog->getMainPlayer();
        tap(player, c.button);
        EXPECT_FALSE(dialog->isClosing()) << "taps during the open labels do nothing";
        settle(dialog);
        tap(player, c.button);
        EXPECT_TRUE(dialog->isClosing());
        // Neither a repeated tap nor another button may add an answer once closing has begun;
        // comparing the whole list of codes below would show a second one.
        tap(player, c.button);
        tap(dialog->getMainPlayer(), "btn_ok");
        ASSERT_TRUE(et::runUntil([&] { return dialog->isClosed(); }, 60, "the dialog closed"));
        // Leaves time for a late second answer to arrive before the codes are checked.
        et::stepFrames(10);
        EXPECT_EQ(codes, std::vector<int>{c.code});
        EXPECT_EQ(dialog->getParent(), nullptr);
        wnd->removeFromParent();
    }
}

TEST_F(BaseDialogTest, SettingsBuildTheTrackedButtonsAndTheFixedTextsAndOpeningPlaysSoundTwo)
{
    TestDialog* dialog = TestDialog::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getAnimationName(), "dlg/main");
    EXPECT_EQ(dialog->getSsbpPathName(), "ui/ui_test.ssbp");
    EXPECT_EQ(dialog->getButtons().size(), 3u) << "the missing part makes no button";
    AnimationPartSprite* text = dialog->getMainPlayer()->spriteOfPart("text_1");
    ASSERT_NE(text, nullptr);
    engine::Label* label = nullptr;
    // A failed cast sets label back to null, so null after the loop means that no child is a
    // Label.
    for (engine::Node* child : text->getChildren())
        if ((label = dynamic_cast<engine::Label*>(child)))
            break;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "fixed text");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(124, 97, 74, 255));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));

    // Drops sounds recorded so far, so that the list below holds only what opening plays.
    sounds->clear();
    BaseDialog::openDialog(dialog, nullptr, 0);
    et::stepFrames(1);
    EXPECT_EQ(sounds->effects(), std::vector<int>{2});
    EXPECT_EQ(dialog->getParent(), dialogLayer);
}

TEST_F(BaseDialogTest, ADialogWithoutAnAnimationInitialisesAndAnswersAtOnceWhenClosed)
{
    BareDialog* dialog = BareDialog::create();
    EXPECT_EQ(dialog->getMainPlayer(), nullptr);
    EXPECT_TRUE(dialog->getButtons().empty());
    std::vector<int> codes;
    BaseDialog::openDialog(
        dialog, [&](EResultCode code) { codes.push_back(code); }, 0);
    // No frame is stepped after this: without an animation to wait for, the answer and the removal
    // from the parent happen inside close itself.
    dialog->close(E_RESULT_CANCEL);
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(BaseDialogTest, WithoutASceneLayerDialogsGoOnTheSceneAndWithoutASceneTheyAnswerCancel)
{
    // A plain scene has no dialog layer of its own, so getDialogLayer falls back to the scene
    // itself. The frame step lets the scene change take effect first.
    engine::Scene* bare = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(bare);
    et::stepFrames(1);
    EXPECT_EQ(BaseDialog::getDialogLayer(), bare);
    BareDialog* dialog = BareDialog::create();
    BaseDialog::openDialog(dialog, nullptr, 0);
    EXPECT_EQ(dialog->getParent(), bare);

    et::resetEngine();
    EXPECT_EQ(BaseDialog::getDialogLayer(), nullptr);
    std::vector<int> codes;
    // True although nothing can be shown: the dialog has been dealt with by answering cancel at
    // once. The null dialog below gives false.
    EXPECT_TRUE(BaseDialog::openDialog(
        BareDialog::create(), [&](EResultCode code) { codes.push_back(code); }, 0));
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_FALSE(BaseDialog::openDialog(nullptr, nullptr, 0));
}

TEST_F(BaseDialogTest, PreventRepeatTapRunsTheActionOnceAndShowsTheOverlayForTwoSeconds)
{
    TestDialog* dialog = TestDialog::create();
    BaseDialog::openDialog(dialog, nullptr, 0);
    settle(dialog);
    int runs = 0;
    // Both calls come before time moves. The first only schedules its action, which is why runs is
    // still 0, and the second is dropped because the block is already on.
    dialog->openWithPreventRepeatTap([&] { ++runs; });
    dialog->openWithPreventRepeatTap([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(LoadModalWnd::isOpen());
    et::advanceTime(0.25);
    EXPECT_EQ(runs, 1);
    // Brings the time to 1.95 seconds, just short of the two; the next step of 0.1 goes past them.
    et::advanceTime(1.7);
    EXPECT_TRUE(LoadModalWnd::isOpen());
    EXPECT_FALSE(dialog->isTapable());
    et::advanceTime(0.1);
    EXPECT_FALSE(LoadModalWnd::isOpen());
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_EQ(runs, 1);
}

TEST_F(BaseDialogTest, ADialogThatGoesDuringTheRepeatTapBlockTakesOnlyItsOwnOverlayOpenWithIt)
{
    TestWnd* wnd = openWindow();
    TestDialog* dialog = TestDialog::create();
    wnd->openDialogToFront(dialog, nullptr);
    settle(dialog);
    LoadModalWnd::open(); // another wait, already running
    int runs = 0;
    dialog->openWithPreventRepeatTap([&] { ++runs; });
    // One opening belongs to the other wait and one to the dialog.
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 2);
    et::advanceTime(0.5);
    EXPECT_EQ(runs, 1);
    wnd->removeFromParent(); // the window goes under its dialog
    et::stepFrames(2);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 1) << "the other wait still holds the overlay";
    // Goes past the moment when the dialog's two seconds would have ended. A second close at that
    // point would bring the count to 0 and take the overlay from the other wait.
    et::advanceTime(2.0);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 1);
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen()) << "nothing is left up";

    // Alone, the overlay goes with the dialog at once instead of staying for ever.
    TestWnd* second = openWindow();
    TestDialog* alone = TestDialog::create();
    second->openDialogToFront(alone, nullptr);
    settle(alone);
    // A null action is accepted and still raises the overlay.
    alone->openWithPreventRepeatTap(nullptr);
    EXPECT_TRUE(LoadModalWnd::isOpen());
    second->removeFromParent();
    et::stepFrames(2);
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(BaseDialogTest, TheFriendLimitPartShowsOnlyWhenTheNextMapAllowsMoreFriends)
{
    rapidjson::Document master;
    master.Parse(
        R"({"MastMap": [{"mapId": 1, "maxGameFriendCount": 10}, {"mapId": 2, "maxGameFriendCount": 20},
                                 {"mapId": 3, "maxGameFriendCount": 20}]})");
    MapInfo::getInstance()->AddMapMastFromJson(master);
    auto me = std::make_unique<PlayerData>();
    // The raw pointer is taken before the move, as the loop below still changes the map after
    // GameManager has received the object.
    PlayerData* player = me.get();
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    TestDialog* dialog = TestDialog::create();
    AnimationPlayer* main = dialog->getMainPlayer();
    // A part without a state counts as hidden.
    auto shown = [main] {
        ss::PartState state;
        return main->getPartState(state, "text_1") && state.visible;
    };
    // Map 1 allows 10 friends and map 2 allows 20, so the part shows on map 1. Map 3 allows 20 as
    // well, so map 2 brings no gain, and map 3 has no next map to compare with.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& [map, visible] : cases) {
        player->setCurrentMapId(map);
        dialog->updateMaxFriendCountUpVisible(main, "text_1");
        EXPECT_EQ(shown(), visible) << "on map " << map << (map == 3 ? ", the last map" : "");
    }
}

} // namespace
} // namespace uitest
