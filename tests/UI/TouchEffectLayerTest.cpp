/*
 * Drives the touch effect layer with dispatcher touches and reads back its effect players. The
 * tests cover how players are reused, how the input lock leaves the effects alone, and how effects
 * are switched off. The switches live in GameManager, which the fixture deletes around each test,
 * so a test may end with one still changed.
 */
#include "WndFixture.h"

namespace uitest {
namespace {

using TouchEffectLayerTest = WndFixture;

TEST_F(TouchEffectLayerTest, SixQuickTapsReuseTheOldestPlayerForTheSixth)
{
    // Tap i lands at x = 100 + 50 * i. Taps 0 to 4 take players 0 to 4; tap 5, at x = 350, wraps
    // round to player 0, which leaves player 4 at x = 300 and the next index at 1.
    for (int i = 0; i < 6; ++i) {
        const engine::Vec2 at(100.0f + 50.0f * static_cast<float>(i), 400);
        et::touchBegin(at);
        et::touchEnd(at);
    }
    AnimationPlayer* first = touchLayer->getEffectPlayer(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getPosition(), engine::Vec2(350, 400)) << "moved to the sixth tap";
    EXPECT_EQ(first->getPlayAnimeName(), "eff_tap_clover/clover");
    EXPECT_EQ(first->getFrameNo(), 0) << "restarted";
    EXPECT_EQ(touchLayer->getEffectPlayer(4)->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(touchLayer->getNextIndex(), 1);
    ASSERT_TRUE(et::runUntil([&] { return !first->isVisible(); }, 60, "the effect ended"));
}

TEST_F(TouchEffectLayerTest, TheInputLockStopsButtonsWhileTheEffectStillPlays)
{
    TestWnd* wnd = openWindow();
    GameManager::getInstance()->setTouchEnabled(false);
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 0);
    EXPECT_TRUE(touchLayer->getEffectPlayer(0)->isVisible());
    // The same tap counts once the lock is lifted, which shows that the zero above came from the
    // lock and not from a missed button.
    GameManager::getInstance()->setTouchEnabled(true);
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 1);
}

TEST_F(TouchEffectLayerTest, EffectsOffShowNothingAndTouchesReachTheScreen)
{
    TestWnd* wnd = openWindow();
    GameManager::getInstance()->setTouchEffectEnabled(false);
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 1);
    for (int i = 0; i < TouchEffectLayer::PLAYER_COUNT; ++i)
        EXPECT_FALSE(touchLayer->getEffectPlayer(i)->isVisible());
    GameManager::getInstance()->setTouchEffectVisible(false);
    EXPECT_FALSE(touchLayer->isVisible());

    // A layer that is gone is forgotten by the game manager.
    touchLayer->removeFromParent();
    et::stepFrames(1);
    EXPECT_EQ(GameManager::getInstance()->getTouchEffectLayer(), nullptr);
    GameManager::getInstance()->setTouchEnabled(false);
}

} // namespace
} // namespace uitest
