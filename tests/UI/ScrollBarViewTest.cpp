#include "UI/ScrollBarView.h"
#include "support/ImageFixtures.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace et = engine::testing;

class ScrollBarViewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        et::resetEngine();
        // The bar is 14 x 20 and the track 20 x 15 pixels of one small picture.
        pomutest::addScrollBarFrames();
        ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_scroll_bar.png"), nullptr);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        et::resetEngine();
    }

    engine::ui::ScrollView* view(float contentHeight)
    {
        auto* scroll = engine::ui::ScrollView::create(engine::Size(300, 400));
        scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        scroll->setContentSize(engine::Size(300, contentHeight));
        scene->addChild(scroll);
        return scroll;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(ScrollBarViewTest, TheBarShowsTheShareOfTheContentInViewAndHidesWhenItAllFits)
{
    ScrollBarView* fits = ScrollBarView::createWithView(view(400), ScrollBarView::BAR_VERTICAL);
    ASSERT_NE(fits, nullptr);
    EXPECT_FALSE(fits->isVisible()) << "content exactly as long as the view";
    EXPECT_EQ(fits->getTag(), ScrollBarView::BAR_TAG);
    EXPECT_EQ(fits->getLocalZOrder(), 1000);
    EXPECT_EQ(fits->getParent(), scene);

    engine::ui::ScrollView* scroll = view(800);
    ScrollBarView* bar = ScrollBarView::createWithView(scroll, ScrollBarView::BAR_VERTICAL_TRACK);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getBarLength(), 200) << "half the view";
    ASSERT_NE(bar->getTrack(), nullptr);
    EXPECT_FLOAT_EQ(bar->getTrack()->getPreferredSize().height, 400);

    // At the top of the content the bar is at the top of its track, at the bottom at 0.
    scroll->setContentOffset(scroll->minContainerOffset());
    bar->refresh();
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionY(), 200);
    scroll->setContentOffset(engine::Vec2(0, 0));
    bar->refresh();
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionY(), 0);

    // Content far longer: the bar never gets shorter than its own picture.
    scroll->setContentSize(engine::Size(300, 40000));
    bar->refresh();
    EXPECT_FLOAT_EQ(bar->getBarLength(), 200);
    EXPECT_EQ(ScrollBarView::createWithView(nullptr, 1), nullptr);
}

TEST_F(ScrollBarViewTest, AFadingBarSqueezesAwayAfterTheDelayAndComesBackOnADrag)
{
    engine::ui::ScrollView* scroll = view(800);
    ScrollBarView* bar = ScrollBarView::createWithView(scroll, ScrollBarView::BAR_VERTICAL);
    bar->setBarFade(true);
    bar->setBarFadeDelayTime(0.5f);
    bar->refresh();
    et::advanceTime(0.4);
    EXPECT_TRUE(bar->getDisplayBar());
    et::advanceTime(0.2);
    EXPECT_FALSE(bar->getDisplayBar());
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleX(), 0);
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleY(), 1);

    et::touchBegin(engine::Vec2(150, 200));
    ASSERT_TRUE(scroll->isDragging());
    bar->refresh();
    EXPECT_TRUE(bar->getDisplayBar());
    EXPECT_FLOAT_EQ(bar->getBar()->getScaleX(), 1);
    et::touchEnd(engine::Vec2(150, 200));
}

/// Refreshes the bar after every scroll, the way the dialogs with a scroll bar wire it.
struct BarRefresher : engine::ui::ScrollViewDelegate
{
    ScrollBarView* bar = nullptr;
    void scrollViewDidScroll(engine::ui::ScrollView*) override
    {
        if (bar)
            bar->refresh();
    }
};

TEST_F(ScrollBarViewTest, AFlungListKeepsItsBarWhileItGlidesAndFadesTheDelayAfterItStops)
{
    engine::ui::ScrollView* scroll = view(4000);
    scroll->setContentOffset(scroll->minContainerOffset());
    ScrollBarView* bar = ScrollBarView::createWithView(scroll, ScrollBarView::BAR_VERTICAL);
    bar->setBarFade(true);
    BarRefresher refresher;
    refresher.bar = bar;
    scroll->setDelegate(&refresher);

    // A quick upward flick: 40 pixels in the last move, then the finger leaves.
    et::touchBegin(engine::Vec2(150, 100));
    for (float y : {110.0f, 150.0f, 190.0f}) {
        et::touchMove(engine::Vec2(150, y));
        et::stepFrames(1);
    }
    et::touchEnd(engine::Vec2(150, 190));
    // Well past the fade delay the list still glides, and its bar stays.
    float before = scroll->getContentOffset().y;
    int hiddenAt = -1;
    for (int frame = 0; frame < 36; ++frame) {
        et::stepFrames(1);
        const float now = scroll->getContentOffset().y;
        ASSERT_GT(now, before) << "still gliding at frame " << frame;
        before = now;
        if (hiddenAt < 0 && !bar->getDisplayBar())
            hiddenAt = frame;
    }
    EXPECT_EQ(hiddenAt, -1) << "the bar went while the list moved";
    // Once the list is still, the bar goes the delay after its last move.
    int still = 0;
    for (int frame = 0; frame < 600 && still < 2; ++frame) {
        et::stepFrames(1);
        const float now = scroll->getContentOffset().y;
        still = now == before ? still + 1 : 0;
        before = now;
    }
    ASSERT_EQ(still, 2) << "the glide ends";
    EXPECT_TRUE(bar->getDisplayBar());
    et::advanceTime(0.35);
    EXPECT_FALSE(bar->getDisplayBar());
    scroll->setDelegate(nullptr);
}

} // namespace
