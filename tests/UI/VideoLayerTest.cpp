/*
 * Plays a movie through the video layer on a bare scene and checks how the player is set up and
 * what may skip it. The play helper records the player's events, and the tests then send touches
 * or the back key and look at whether the layer still plays. A touch skips at once, while the back
 * key needs a frame to take effect.
 */
#include "UI/VideoLayer.h"

#include "App/ConfigData.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace et = engine::testing;
using EventType = engine::ui::VideoPlayer::EventType;

class VideoLayerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        et::resetEngine();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        layer = VideoLayer::create();
        scene->addChild(layer);
    }
    void TearDown() override
    {
        // The first test changes the music volume in this singleton, so it is dropped to keep the
        // value out of later tests.
        ConfigData::resetInstance();
        et::resetEngine();
    }

    void play(bool skippable)
    {
        layer->play(
            "movie/opening.mp4", [this](engine::Ref*, EventType type) { events.push_back(type); }, skippable);
    }

    engine::Scene* scene = nullptr;
    VideoLayer* layer = nullptr;
    // Events of successive plays pile up here without being cleared, so look at the last one and
    // not at the count.
    std::vector<EventType> events;
};

TEST_F(VideoLayerTest, TheVideoFillsTheScreenAndATapSkipsItOnlyWhenAllowed)
{
    // Set before play, because the player is expected to carry this volume as soon as play
    // returns.
    ConfigData::getInstance()->setBgmVolume(0.25f);
    play(false);
    engine::ui::VideoPlayer* player = layer->getVideoPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->getVolume(), 0.25f) << "the music volume of the settings";
    EXPECT_EQ(player->getFileName(), "movie/opening.mp4");
    EXPECT_EQ(player->getContentSize(), engine::Director::getInstance()->getVisibleSize());
    EXPECT_EQ(player->getPosition(), engine::Vec2(375, 667));
    EXPECT_TRUE(player->isFullScreenEnabled());
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
    EXPECT_TRUE(layer->isPlaying());
    et::touchBegin(engine::Vec2(100, 100));
    et::touchEnd(engine::Vec2(100, 100));
    et::pressBack();
    // A back key skip only lands on a later frame, so without these steps the check below would
    // pass even if the key did skip.
    et::stepFrames(2);
    EXPECT_TRUE(layer->isPlaying()) << "not skippable";

    // Starts again on the same layer while the first movie is still playing.
    play(true);
    et::touchBegin(engine::Vec2(100, 100));
    et::touchEnd(engine::Vec2(100, 100));
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_EQ(events.back(), EventType::STOPPED);
}

TEST_F(VideoLayerTest, TheBackKeySkipsOnTheNextFrameAndAHiddenLayerLetsTouchesThrough)
{
    play(true);
    et::pressBack();
    EXPECT_TRUE(layer->isPlaying()) << "the skip is posted to the main thread's queue";
    et::stepFrames(1);
    EXPECT_FALSE(layer->isPlaying());

    play(true);
    layer->setVisible(false);
    EXPECT_FALSE(layer->getVideoPlayer()->isVisible());
    et::touchBegin(engine::Vec2(100, 100));
    et::touchEnd(engine::Vec2(100, 100));
    // This play is skippable, so it goes on only because the hidden layer ignored the tap.
    EXPECT_TRUE(layer->isPlaying());
    layer->seekTo(3.5f);
    EXPECT_FLOAT_EQ(layer->getVideoPlayer()->getCurrentTime(), 3.5f);
}

} // namespace
