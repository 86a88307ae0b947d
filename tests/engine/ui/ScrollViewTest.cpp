/*
 * Checks a ScrollView's offset limits, animated moves, dragging and behaviour when paused, on a
 * 200 x 100 view over a 600 x 400 container. An offset places the container relative to the view,
 * so in-bounds values run from -400 to 0 in x and from -300 to 0 in y. Tests set an offset
 * directly or send touches in world coordinates, then step frames where motion has to play out.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using engine::ui::ScrollView;

namespace {

class Watcher : public ui::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        engine::testing::stepFrames(1);
        // A 200 x 100 view at world (0, 0) over a 600 x 400 container.
        view = ScrollView::create(Size(200.0f, 100.0f));
        // Sizes the container, not the view: getViewSize still reports a width of 200 afterwards.
        view->setContentSize(Size(600.0f, 400.0f));
        view->setDelegate(&watcher);
        scene->addChild(view);
    }
    void TearDown() override { engine::testing::resetEngine(); }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    Watcher watcher;
};

} // namespace

TEST_F(ScrollViewTest, OffsetsStayInBoundsWithoutBounce)
{
    EXPECT_EQ(view->getViewSize().width, 200.0f);
    EXPECT_EQ(view->getContainer()->getContentSize().height, 400.0f);
    // View size minus container size: 200 - 600 = -400 and 100 - 400 = -300.
    EXPECT_EQ(view->minContainerOffset().x, -400.0f);
    EXPECT_EQ(view->minContainerOffset().y, -300.0f);
    view->setBounceable(false);
    // Each axis is clamped by itself, -1000 to -400 and 50 to 0, yet the delegate hears a single
    // scroll.
    view->setContentOffset(Vec2(-1000.0f, 50.0f));
    EXPECT_EQ(view->getContentOffset().x, -400.0f);
    EXPECT_EQ(view->getContentOffset().y, 0.0f);
    EXPECT_EQ(watcher.scrolls, 1);

    view->setZoomScale(0.5f);
    EXPECT_EQ(watcher.zooms, 1);
    // At half scale the container is 300 wide, so the limit becomes 200 - 300 = -100.
    EXPECT_EQ(view->minContainerOffset().x, -100.0f);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterTheBounceDuration)
{
    view->setContentOffset(Vec2(-100.0f, -200.0f), true);
    // The animated call moves nothing by itself; the offset changes as frames run.
    EXPECT_EQ(view->getContentOffset().x, 0.0f);
    // After 4 frames the move is still under way; after 10, about 0.17 seconds, it has arrived.
    engine::testing::stepFrames(4, 1.0f / 60.0f);
    EXPECT_GT(view->getContentOffset().x, -100.0f);
    EXPECT_LT(view->getContentOffset().x, 0.0f);
    engine::testing::stepFrames(6, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -100.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -200.0f);
    EXPECT_GE(watcher.scrolls, 9);
}

TEST_F(ScrollViewTest, AHorizontalViewDragsSidewaysOnlyAndBouncesBack)
{
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    engine::testing::touchBegin(Vec2(150.0f, 50.0f));
    engine::testing::touchMove(Vec2(140.0f, 60.0f)); // past the threshold: the drag starts
    // The distance counts from the move that started the drag: 180 - 140 = 40. The 30 of upward
    // travel is ignored in a horizontal view.
    engine::testing::touchMove(Vec2(180.0f, 90.0f)); // right, past the left end
    EXPECT_EQ(view->getContentOffset().x, 40.0f);
    EXPECT_EQ(view->getContentOffset().y, 0.0f);
    engine::testing::touchEnd(Vec2(180.0f, 90.0f));
    engine::testing::stepFrames(60);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0.0f);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, TouchesOffTheViewOrWithTouchDisabledAreIgnored)
{
    engine::testing::touchBegin(Vec2(250.0f, 50.0f));
    EXPECT_FALSE(view->isDragging());
    engine::testing::touchEnd(Vec2(250.0f, 50.0f));
    view->setTouchEnabled(false);
    // This point lies inside the view, so only the disabled touch can keep the drag from starting.
    engine::testing::touchBegin(Vec2(50.0f, 50.0f));
    EXPECT_FALSE(view->isDragging());
    engine::testing::touchEnd(Vec2(50.0f, 50.0f));
}

TEST_F(ScrollViewTest, AViewPausedMidDragHearsTheLiftAsACancelAndTakesTheNextDrag)
{
    // The map pauses its view while a tutorial step or a dialog is up, maybe under a dragging finger that
    // lifts meanwhile: the view must let go of that drag, not refuse every later one.
    struct Way {
        const char* how;
        std::function<void(ScrollView*)> pause;
        std::function<void(ScrollView*)> resume;
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const Way ways[] = {
        {"the node", [](ScrollView* v) { v->pause(); }, [](ScrollView* v) { v->resume(); }},
        {"its listeners", [dispatcher](ScrollView* v) { dispatcher->pauseEventListenersForTarget(v); },
         [dispatcher](ScrollView* v) { dispatcher->resumeEventListenersForTarget(v); }},
    };
    // Leaves the finger down, so the caller has to send the lift. The content moves by toX - 140,
    // since the starting move scrolls nothing: 100 gives -40 and 90 gives -50.
    auto drag = [](float toX) {
        engine::testing::touchBegin(Vec2(150.0f, 50.0f));
        engine::testing::touchMove(Vec2(140.0f, 50.0f)); // past the threshold: the drag starts
        engine::testing::touchMove(Vec2(toX, 50.0f));
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        // Both ways share one view, so each begins from a known offset.
        view->setContentOffset(Vec2(0.0f, 0.0f));
        drag(100.0f);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, -40.0f);
        way.pause(view);
        engine::testing::touchEnd(Vec2(100.0f, 50.0f));
        EXPECT_FALSE(view->isDragging());
        engine::testing::stepFrames(30);
        way.resume(view);
        engine::testing::stepFrames(30);

        // Read after the frames above, so leftover motion from the first drag does not count; the
        // next drag is checked relative to this value.
        const float before = view->getContentOffset().x;
        drag(90.0f);
        EXPECT_TRUE(view->isDragging());
        EXPECT_FLOAT_EQ(view->getContentOffset().x, before - 50.0f);
        engine::testing::touchEnd(Vec2(90.0f, 50.0f));
        engine::testing::stepFrames(120);
        EXPECT_FALSE(view->isDragging());
    }
}
