/*
 * Checks the music and effect playback of a singleton audio manager against the engine's own
 * record of each sound. The fixture writes dummy sound files into a temporary directory, points
 * both the search path and the working directory at it, and resets the engine and the manager. The
 * tests then start sounds, advance the engine's time in steps and read ids, volumes, loop flags
 * and states back from the engine. An id whose state reads ERROR belongs to a sound that has been
 * stopped.
 */
#include "Core/AudioManager.h"

#include "support/TempDir.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using engine::AudioEngine;

namespace {

// Every sound lasts the engine's default length: the files hold no readable header.
class AudioManagerTest : public ::testing::Test {
protected:
    // The manager is a singleton and keeps its state between tests, so the music choice, the
    // queued next piece, both volumes and any pause are put back here. playBgm(0) leaves nothing
    // playing, and the intro test relies on that for its change to start at once.
    void SetUp() override
    {
        for (const char* file : {"sound/music/01_map.ogg", "sound/music/02_puzzle.ogg", "sound/music/09_puzzle.ogg",
                                 "sound/music/09_puzzle_loop.ogg", "sound/se/06_notclear.ogg", "sound/se/01_tap.ogg",
                                 "sound/se/02_open.ogg", "sound/se/gi_10301_2.ogg", "sound/se/gi_10301.ogg",
                                 "sound/voice/01_vc_START.ogg"}) {
            std::filesystem::create_directories(std::filesystem::path(dir.file(file)).parent_path());
            std::ofstream(dir.file(file)) << "not a real sound";
        }
        // The sound files are found relative to the search path or, as the engine
        // may take names as given, to the working directory.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        engine::testing::resetEngine();
        audio = AudioManager::getInstance();
        audio->stopAllSound();
        audio->playBgm(0, false);
        audio->setNextBgm(0, false);
        audio->setSeVolume(1.0f);
        audio->setBgmVolume(1.0f);
        audio->resumeAll();
    }
    // Stopping the sounds keeps the chosen music id, as StopAllKeepsTheMusicChoice shows, so
    // playBgm(0) has to follow to drop the choice as well.
    void TearDown() override
    {
        audio->stopAllSound();
        audio->playBgm(0, false);
        engine::testing::resetEngine();
        engine::FileUtils::getInstance()->setSearchPaths({});
        std::filesystem::current_path(previousDirectory);
    }

    static void stepSeconds(double seconds) { engine::testing::advanceTime(seconds); }

    pomutest::TempDir dir;
    std::filesystem::path previousDirectory;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ChangeFadesTheOldPieceThenStartsTheNew)
{
    audio->setBgmVolume(0.6f);
    audio->playBgm(1, true);
    const int oldId = audio->getBgmAudioId();
    ASSERT_NE(oldId, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(oldId), 0.6f);

    audio->changeBgm(1, true); // same id: nothing
    audio->changeBgm(2, true); // the same file under another id still changes
    EXPECT_EQ(audio->getBgmAudioId(), oldId);
    // The old piece loses its loop flag as soon as the change is asked for, so it can run out in
    // the middle of the fade; the next test covers that case.
    EXPECT_FALSE(AudioEngine::isLoop(oldId));

    stepSeconds(0.4);
    EXPECT_EQ(audio->getBgmAudioId(), oldId);
    EXPECT_LT(AudioEngine::getVolume(oldId), 0.6f);
    EXPECT_GT(AudioEngine::getVolume(oldId), 0.0f);

    // Together with the 0.4 s above, this passes 0.8 s and one frame of 1/60 s. At 0.4 s the fade
    // is under way with a volume between 0 and 0.6, and by now the swap must have happened.
    stepSeconds(0.4 + 1.0 / 60);
    const int newId = audio->getBgmAudioId();
    ASSERT_NE(newId, oldId);
    EXPECT_EQ(AudioEngine::getState(oldId), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getFilePath(newId), "sound/music/01_map.ogg");
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(newId), 0.6f);
    EXPECT_TRUE(AudioEngine::isLoop(newId));
    EXPECT_TRUE(audio->isPlayingBgm());
}

TEST_F(AudioManagerTest, OldPieceEndingDuringTheFadeStillStartsTheNew)
{
    for (bool newLoop : {false, true}) {
        audio->playBgm(3, false);
        const int oldId = audio->getBgmAudioId();
        audio->changeBgm(1, newLoop);
        // Ends the old piece before the fade time is over. One frame must then bring the new
        // piece, with the loop flag given to changeBgm and not the one of the old piece.
        ASSERT_TRUE(AudioEngine::finishNow(oldId));
        engine::testing::stepFrames(1);
        const int newId = audio->getBgmAudioId();
        ASSERT_NE(newId, AudioEngine::INVALID_AUDIO_ID) << newLoop;
        EXPECT_NE(newId, oldId);
        EXPECT_EQ(AudioEngine::getFilePath(newId), "sound/music/01_map.ogg");
        EXPECT_EQ(audio->getCurrentBgm(), 1);
        EXPECT_EQ(AudioEngine::isLoop(newId), newLoop);

        // The fade is over: a later frame does not restart the new piece.
        stepSeconds(AudioManager::FADE_DURATION);
        EXPECT_EQ(audio->getBgmAudioId(), newId);
        audio->stopMusic();
    }
}

TEST_F(AudioManagerTest, IntroThenLoopPiece)
{
    audio->changeBgm(10, false); // nothing playing: starts at once
    // The queued piece takes over when the current one ends by itself, so the intro has to be
    // started without a loop.
    audio->setNextBgm(11, true);
    const int introId = audio->getBgmAudioId();
    EXPECT_EQ(AudioEngine::getFilePath(introId), "sound/music/09_puzzle.ogg");

    stepSeconds(AudioEngine::DEFAULT_DURATION + 0.1);
    const int loopId = audio->getBgmAudioId();
    ASSERT_NE(loopId, introId);
    EXPECT_EQ(AudioEngine::getFilePath(loopId), "sound/music/09_puzzle_loop.ogg");
    EXPECT_EQ(audio->getCurrentBgm(), 11);

    stepSeconds(3 * AudioEngine::DEFAULT_DURATION);
    EXPECT_EQ(audio->getBgmAudioId(), loopId);
    EXPECT_TRUE(audio->isPlayingBgm());
}

TEST_F(AudioManagerTest, JingleDucksTheMusicUntilItEnds)
{
    // The music loops so that it outlasts the jingle, which runs for one default length. With the
    // stored volume at 1, the ducked volume equals DUCK_FACTOR itself.
    audio->playBgm(3, true);
    const int musicId = audio->getBgmAudioId();
    const int jingleId = audio->playME(1);
    ASSERT_NE(jingleId, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(musicId), AudioManager::DUCK_FACTOR);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), AudioManager::DUCK_FACTOR);

    stepSeconds(AudioEngine::DEFAULT_DURATION + 0.1);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(musicId), 1.0f);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 1.0f);
}

TEST_F(AudioManagerTest, TaggedEffectsKeepOrReplace)
{
    // The arguments are the sound id, a tag, whether a running sound of that tag gives way, and
    // whether to loop. With tag 5 taken and no replacing, the second call is refused and the first
    // sound plays on.
    const int first = audio->playSE(1, 5, false, false);
    ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(audio->playSE(2, 5, false, false), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::PLAYING);

    const int second = audio->playSE(2, 5, true, false);
    ASSERT_NE(second, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getFilePath(second), "sound/se/02_open.ogg");

    audio->stopSEByTag(5);
    EXPECT_EQ(AudioEngine::getState(second), AudioEngine::AudioState::ERROR);
    EXPECT_NE(audio->playSE(1, 5, false, false), AudioEngine::INVALID_AUDIO_ID);

    // An effect that ends frees its tag.
    stepSeconds(AudioEngine::DEFAULT_DURATION + 0.1);
    EXPECT_NE(audio->playSE(2, 5, false, false), AudioEngine::INVALID_AUDIO_ID);
    // An id without a file plays nothing.
    EXPECT_EQ(audio->playSE(30), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioManagerTest, GimmickSoundsByIdAndVariant)
{
    // The last argument is the replace flag and not a loop flag: it is true here, yet the sound
    // doesn't loop. Variant 2 of 10301 gives the file name gi_10301_2.
    const int withVariant = audio->playGimmickSE(10301, 2, true);
    ASSERT_NE(withVariant, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getFilePath(withVariant), "sound/se/gi_10301_2.ogg");
    EXPECT_FALSE(AudioEngine::isLoop(withVariant));
    EXPECT_EQ(audio->playGimmickSE(10301, 2, false), AudioEngine::INVALID_AUDIO_ID); // tag 103012 runs

    // Variant 0 leaves the suffix off the file name, and it plays while variant 2 is still
    // running, so the two don't share a tag.
    const int plain = audio->playGimmickSE(10301, 0, false);
    ASSERT_NE(plain, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getFilePath(plain), "sound/se/gi_10301.ogg");
    audio->stopSEById(withVariant);
    EXPECT_EQ(AudioEngine::getState(withVariant), AudioEngine::AudioState::ERROR);
    EXPECT_NE(audio->playGimmickSE(10301, 2, false), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioManagerTest, SilentEffectsStartNothing)
{
    audio->setSeVolume(0.0f);
    const int before = AudioEngine::getPlayingAudioCount();
    EXPECT_EQ(audio->playSE(1, 3, true, true), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(audio->playME(1, -1, true, true), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(audio->playGimmickSE(10301, 2, true), AudioEngine::INVALID_AUDIO_ID);
    audio->playVC(1);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), before);
}

TEST_F(AudioManagerTest, StopAllKeepsTheMusicChoice)
{
    audio->playBgm(3, true);
    audio->playME(1);
    audio->playSE(1, 4, true, true);
    audio->stopAllSound();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_FALSE(audio->isPlayingBgm());
    // The jingle was cut off before its end, yet its duck is undone, so music resumed later
    // doesn't stay at the ducked volume.
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 1.0f);
    EXPECT_EQ(audio->getCurrentBgm(), 3);

    audio->resumeBgm();
    EXPECT_TRUE(audio->isPlayingBgm());
    EXPECT_EQ(AudioEngine::getFilePath(audio->getBgmAudioId()), "sound/music/02_puzzle.ogg");
}

TEST_F(AudioManagerTest, IdsWithoutAFilePlayNothing)
{
    audio->playBgm(3, true);
    const int musicId = audio->getBgmAudioId();
    EXPECT_EQ(audio->playME(3), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(musicId), 1.0f) << "no duck for a jingle that never played";
    for (int voice : {0, 8, -1})
        audio->playVC(voice);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);
    // The optional stays empty if the callback never runs, which tells that case apart from a
    // callback reporting false.
    std::optional<bool> preloaded;
    audio->preload(99, [&preloaded](bool ok) { preloaded = ok; });
    engine::testing::stepFrames(1);
    EXPECT_EQ(preloaded, std::optional<bool>(false));

    // A change to music without a file fades the old piece out into silence.
    audio->changeBgm(99, true);
    // The old piece still gets its fade although nothing follows it; the extra frame lets the end
    // of the fade be handled.
    stepSeconds(AudioManager::FADE_DURATION + 1.0 / 60);
    EXPECT_EQ(AudioEngine::getState(musicId), AudioEngine::AudioState::ERROR);
    EXPECT_FALSE(audio->isPlayingBgm());
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    audio->changeBgm(3, true); // nothing plays: the change is at once
    EXPECT_TRUE(audio->isPlayingBgm());
}

} // namespace

namespace {

TEST_F(AudioManagerTest, StoredVolumesReachPlayingSoundsOnlyThroughTheirUpdates)
{
    audio->playBgm(3, true);
    const int musicId = audio->getBgmAudioId();
    const int looping = audio->playSE(1, 7, true, true);
    const int once = audio->playSE(2);
    const int gimmick = audio->playGimmickSE(10301, 2, true);

    // The setters just store a value; running sounds change when the matching update call pushes
    // it to them. 0.5 and 0.25 differ so that mixing up music and effects would show.
    audio->setBgmVolume(0.5f);
    audio->setSeVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(musicId), 1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(looping), 1.0f);

    audio->updateBgmVolume();
    audio->updateSeVolume();
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(musicId), 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(looping), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(once), 1.0f);    // not looping: left as it is
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(gimmick), 1.0f); // gimmick sounds never loop
}

TEST_F(AudioManagerTest, PauseHoldsTheFadeAndResumeRestartsTheMusic)
{
    audio->playBgm(3, true);
    const int oldId = audio->getBgmAudioId();
    audio->changeBgm(1, true);
    audio->pauseAll();
    stepSeconds(2 * AudioManager::FADE_DURATION);
    EXPECT_EQ(audio->getBgmAudioId(), oldId); // no update while paused
    EXPECT_FALSE(audio->isPlayingBgm());

    audio->resumeAll();
    // changeBgm has already made id 1 the chosen music while id 3 was fading, so resuming starts
    // that piece directly and doesn't finish the fade.
    const int newId = audio->getBgmAudioId();
    EXPECT_NE(newId, oldId);
    EXPECT_EQ(AudioEngine::getFilePath(newId), "sound/music/01_map.ogg");
    EXPECT_TRUE(audio->isPlayingBgm());
    stepSeconds(2 * AudioManager::FADE_DURATION);
    EXPECT_EQ(audio->getBgmAudioId(), newId); // the fade was over with the restart
}

} // namespace
