/*
 * Checks the loading overlay that is shared through static calls: an open adds to a count, a close
 * takes from it, and the overlay stands until the count is back at zero. The cases run the bare
 * count, two overlapping requests, a scene change under an open overlay, and sound and back key.
 */
#include "WndFixture.h"

#include "UI/LoadModalWnd.h"
#include "UI/LoadingDialog.h"

namespace uitest {
namespace {

using LoadModalWndTest = WndFixture;

TEST_F(LoadModalWndTest, TheOverlayStaysWhileOpensOutnumberCloses)
{
    // A surplus close must not push the count below zero, or the three opens below would not add
    // up to 3.
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen()) << "a close without an overlay is harmless";
    for (int i = 0; i < 3; ++i)
        LoadModalWnd::open();
    LoadingDialog* overlay = LoadModalWnd::getLoadingDialog();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), dialogLayer);
    EXPECT_EQ(overlay->getTag(), LoadModalWnd::OVERLAY_TAG);
    EXPECT_EQ(overlay->getLocalZOrder(), 0);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 3);
    LoadModalWnd::close();
    LoadModalWnd::close();
    EXPECT_TRUE(LoadModalWnd::isOpen());
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen());
    LoadModalWnd::close();
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 0);
}

TEST_F(LoadModalWndTest, TwoOverlappingWaitsKeepTheOverlayUntilTheLastEndsAndItBlocksTouches)
{
    TestWnd* wnd = openWindow();
    LoadModalWnd::open(); // first request
    et::stepFrames(3);
    LoadModalWnd::open();  // second request before the first reply
    LoadModalWnd::close(); // first reply
    et::stepFrames(30);
    // The count has gone 1, 2, 1, so one request is still waiting.
    ASSERT_TRUE(LoadModalWnd::isOpen());
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 0) << "the overlay claims every touch";
    LoadModalWnd::close(); // second reply
    EXPECT_FALSE(LoadModalWnd::isOpen());
    tap(wnd->getMainPlayer(), "btn_a");
    EXPECT_EQ(wnd->taps, 1);
}

TEST_F(LoadModalWndTest, TheOverlayGoesWithItsScene)
{
    LoadModalWnd::open();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    et::stepFrames(2);
    EXPECT_FALSE(LoadModalWnd::isOpen());
    // The request's own close arrives after the scene took the overlay away, and must find nothing
    // to do.
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(LoadModalWndTest, TheOverlayIsSilentAndBackKeyDisabled)
{
    sounds->clear();
    LoadModalWnd::open();
    et::stepFrames(30);
    EXPECT_TRUE(sounds->effects().empty());
    LoadingDialog* overlay = LoadModalWnd::getLoadingDialog();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->getAndroidBackKeyDisable());
    EXPECT_TRUE(overlay->isTapable());
    et::pressBack();
    et::stepFrames(30);
    // The same pointer shows that the back key neither closed the overlay nor led to a new one.
    EXPECT_EQ(LoadModalWnd::getLoadingDialog(), overlay);
}

} // namespace
} // namespace uitest
