/*
 * Plays small generated sound files and moves playback on by stepping frames, so positions and
 * finish callbacks can be checked against exact lengths without waiting in real time. Files live
 * in the fixture's temporary directory. The engine is reset and initialized before each test, then
 * ended afterwards, because ids, callbacks and cached files are reached through static calls that
 * all tests share.
 */
#include "engine/AudioEngine.h"

#include "engine/FileUtils.h"

#include "engine/testing/EngineTesting.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using engine::AudioEngine;
namespace testing_ = engine::testing;

namespace {

// A silent mono 16-bit PCM WAV lasting `seconds` at 8000 Hz.
std::string writeWav(const pomutest::TempDir& dir, const std::string& name, float seconds)
{
    // 8000 samples a second at 2 bytes each. Half a second therefore needs 8000 data bytes, and a
    // reader gets the length back as 8000 / 16000.
    const uint32_t byteRate = 16000;
    const uint32_t dataBytes = uint32_t(seconds * float(byteRate));
    std::vector<unsigned char> out;
    auto put32 = [&out](uint32_t v) {
        // Lowest byte first, as WAV requires on every host: 16000 is 0x3E80 and goes out as 80 3E
        // 00 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // Counts everything after this field: 4 bytes for the WAVE tag, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples. Half a second gives 8036.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    out.insert(out.end(), {1, 0, 1, 0});
    put32(8000);
    put32(byteRate);
    out.insert(out.end(), {2, 0, 16, 0});
    tag("data");
    put32(dataBytes);
    out.insert(out.end(), dataBytes, 0);
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), long(out.size()));
    return path;
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_::resetEngine();
        // A fatal failure here makes the framework skip the test body, so no test runs against an
        // engine that did not start.
        ASSERT_TRUE(AudioEngine::lazyInit());
    }
    void TearDown() override
    {
        AudioEngine::end();
        // Search paths set by a test point into its temporary directory, so the instance holding
        // them is dropped rather than passed to the next test.
        engine::FileUtils::destroyInstance();
    }

    pomutest::TempDir dir;
};

} // namespace

TEST_F(AudioEngineTest, IdsVolumesAndLoopFlagsArePerSound)
{
    const std::string file = writeWav(dir, "a.wav", 0.5f);
    const int first = AudioEngine::play2d(file, false, 0.4f);
    const int second = AudioEngine::play2d(file, true, 3.0f);
    ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(second, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 0.4f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(second), 1.0f); // clamped
    EXPECT_FALSE(AudioEngine::isLoop(first));
    EXPECT_TRUE(AudioEngine::isLoop(second));
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getFilePath(first), file);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(first), 0.5f);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 2);

    AudioEngine::setVolume(first, 0.1f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 0.1f);
    AudioEngine::stop(first);
    // ERROR is also what an id reports once its sound is gone, whether it was stopped, finished or
    // uncached.
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);

    EXPECT_EQ(AudioEngine::play2d(dir.file("missing.ogg")), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
    // TearDown calls end again, so a second call must do no harm. After it, play2d refuses even a
    // file that played before instead of starting the engine again.
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::play2d(file), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, RelativeNamesAreFoundAlongTheSearchPaths)
{
    // Needed first, as the stream in writeWav does not create missing directories.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(dir.file("sound/se")));
    writeWav(dir, "sound/se/01_tap.wav", 0.25f);
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    const int id = AudioEngine::play2d("sound/se/01_tap.wav");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    // The path reported is the name as passed in, not the full path found through the search.
    EXPECT_EQ(AudioEngine::getFilePath(id), "sound/se/01_tap.wav");
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), 0.25f);
    EXPECT_EQ(AudioEngine::play2d("sound/se/02_open.wav"), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, FinishCallbackComesOnceAfterTheFileLength)
{
    const std::string file = writeWav(dir, "half.wav", 0.5f);
    const int id = AudioEngine::play2d(file);
    const int stopped = AudioEngine::play2d(file);
    std::vector<std::pair<int, std::string>> finished;
    AudioEngine::setFinishCallback(id, [&](int audioID, const std::string& path) { finished.emplace_back(audioID, path); });
    AudioEngine::setFinishCallback(stopped, [&](int audioID, const std::string& path) { finished.emplace_back(audioID, path); });
    // Stopping is not finishing: this sound's callback must stay silent, so finished later holds
    // one entry and not two.
    AudioEngine::stop(stopped);

    // 27 frames are 0.45 s, just short of the 0.5 s length. The 4 below bring it to 31 frames,
    // about 0.517 s, which passes the end with room for rounding.
    testing_::stepFrames(27, 1.0f / 60.0f);
    EXPECT_TRUE(finished.empty());
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 0.45f, 1e-3f);
    testing_::stepFrames(4, 1.0f / 60.0f);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, id);
    EXPECT_EQ(finished[0].second, file);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    testing_::stepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(finished.size(), 1u);

    // A test may end a sound at once, looping or not.
    const int loop = AudioEngine::play2d(file, true);
    AudioEngine::setFinishCallback(loop, [&](int audioID, const std::string& path) { finished.emplace_back(audioID, path); });
    // Runs the callback inside the call, with no frame stepped. The sound is then gone, so a
    // second call finds nothing to finish and returns false.
    EXPECT_TRUE(AudioEngine::finishNow(loop));
    EXPECT_FALSE(AudioEngine::finishNow(loop));
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1].first, loop);
}

TEST_F(AudioEngineTest, LoopingNeverFinishesAndPausedSoundsDoNotAdvance)
{
    const std::string file = writeWav(dir, "loop.wav", 0.5f);
    const int loop = AudioEngine::play2d(file, true);
    const int paused = AudioEngine::play2d(file);
    int calls = 0;
    AudioEngine::setFinishCallback(loop, [&](int, const std::string&) { ++calls; });
    AudioEngine::setFinishCallback(paused, [&](int, const std::string&) { ++calls; });
    testing_::stepFrames(12, 1.0f / 60.0f); // 0.2 s
    AudioEngine::pause(paused);
    EXPECT_EQ(AudioEngine::getState(paused), AudioEngine::AudioState::PAUSED);

    // Three seconds are six passes of the loop. Its position wraps at each pass and so stays under
    // 0.5, while the paused sound stays at 0.2.
    testing_::stepFrames(180, 1.0f / 60.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::PLAYING);
    EXPECT_LT(AudioEngine::getCurrentTime(loop), 0.5f);
    EXPECT_NEAR(AudioEngine::getCurrentTime(paused), 0.2f, 1e-3f);

    // Switching the loop off lets the sound end at its next pass.
    AudioEngine::resumeAll();
    AudioEngine::setLoop(loop, false);
    // Both sounds stand 0.2 s into the file, the loop after 3.2 s in total, so each has 0.3 s or
    // 18 frames left. 31 frames end both, which gives the two calls.
    testing_::stepFrames(31, 1.0f / 60.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, AnOggVorbisSoundFinishesAfterItsEncodedLength)
{
    // 11025 frames at 22050 Hz last 0.5 s. The steps below stop at 29 frames (0.483 s) and then at
    // 31 (0.517 s), on either side of the end.
    const auto bytes = pomutest::encodeOggVorbis(22050, 1, 22050 / 2);
    const std::string file = dir.file("voice.ogg");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    const int id = AudioEngine::play2d(file);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.5f, 1e-4f);
    bool done = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { done = true; });
    testing_::stepFrames(29, 1.0f / 60.0f);
    EXPECT_FALSE(done);
    testing_::stepFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(done);
}

TEST_F(AudioEngineTest, UnreadableHeaderPlaysForTheDefaultLength)
{
    const std::string file = dir.file("noise.ogg");
    std::ofstream(file) << "not a sound";
    const int id = AudioEngine::play2d(file);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), AudioEngine::DEFAULT_DURATION);
    // A position past the sound's length is refused. The seek to 0.9 plus 7 frames reaches about
    // 1.017 s, so this test holds only while DEFAULT_DURATION lies between those two values.
    EXPECT_FALSE(AudioEngine::setCurrentTime(id, 5.0f));
    EXPECT_TRUE(AudioEngine::setCurrentTime(id, 0.9f));
    bool done = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { done = true; });
    testing_::stepFrames(7, 1.0f / 60.0f);
    EXPECT_TRUE(done);
}

TEST_F(AudioEngineTest, PreloadAnswersOnTheNextFrameAndUncacheStopsTheFile)
{
    const std::string file = writeWav(dir, "pre.wav", 2.0f);
    std::vector<bool> answers;
    AudioEngine::preload(file, [&](bool ok) { answers.push_back(ok); });
    AudioEngine::preload(dir.file("absent.wav"), [&](bool ok) { answers.push_back(ok); });
    // Even the missing file is not answered inside the call, so callers can rely on the callback
    // coming later.
    EXPECT_TRUE(answers.empty());
    testing_::stepFrames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(AudioEngine::isCached(file));

    const int id = AudioEngine::play2d(file);
    bool finished = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    AudioEngine::uncache(file);
    EXPECT_FALSE(AudioEngine::isCached(file));
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    // Longer than the 2 s file, so a callback that had outlived uncache would have fired by now.
    testing_::advanceTime(3.0f);
    EXPECT_FALSE(finished);
}
