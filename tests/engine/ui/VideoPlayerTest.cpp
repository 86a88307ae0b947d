/*
 * Drives a video player through its calls and simulated platform callbacks, and checks the events
 * a listener receives. Each test collects event types in a vector and compares the whole sequence
 * at the end, so an extra, missing or reordered event fails as surely as a wrong state. The engine
 * is reset before and after each test.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <vector>

using engine::ui::VideoPlayer;
using Type = VideoPlayer::EventType;

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }
};

} // namespace

TEST_F(VideoPlayerTest, ReportsPlayPauseResumeAndCompletion)
{
    VideoPlayer* player = VideoPlayer::create();
    std::vector<Type> events;
    player->addEventListener([&](engine::Ref* sender, Type type) {
        EXPECT_EQ(sender, player);
        events.push_back(type);
    });
    // Nothing may be pushed here: the expected list begins with the PLAYING of the later call,
    // made once a file name is set.
    player->play(); // no source yet
    EXPECT_FALSE(player->isPlaying());

    player->setFileName("movie/skill_001.mp4");
    player->setVolume(0.7f);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    player->seekTo(3.5f);
    EXPECT_FLOAT_EQ(player->getCurrentTime(), 3.5f);
    player->pause();
    player->simulateCompleted(); // a paused video does not complete
    player->resume();
    player->simulateCompleted();
    EXPECT_FALSE(player->isPlaying());
    // Completion rewinds from 3.5 to 0 but leaves the volume at 0.7.
    EXPECT_FLOAT_EQ(player->getCurrentTime(), 0.0f);
    EXPECT_EQ(events, (std::vector<Type>{Type::PLAYING, Type::PAUSED, Type::PLAYING, Type::COMPLETED}));
    EXPECT_FLOAT_EQ(player->getVolume(), 0.7f);
}

TEST_F(VideoPlayerTest, SkippingNeedsUserInput)
{
    VideoPlayer* player = VideoPlayer::create();
    std::vector<Type> events;
    player->addEventListener([&](engine::Ref*, Type type) { events.push_back(type); });
    player->setURL("https://127.0.0.1/video.mp4");
    player->setUserInputEnabled(false);
    player->play();
    // With user input off, this stop is ignored and adds no STOPPED event.
    player->simulateStopped();
    EXPECT_TRUE(player->isPlaying());
    player->setUserInputEnabled(true);
    player->simulateStopped();
    EXPECT_FALSE(player->isPlaying());
    player->stop(); // already stopped: no second event
    EXPECT_EQ(events, (std::vector<Type>{Type::PLAYING, Type::STOPPED}));
}
