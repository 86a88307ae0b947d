// The music of a play, heard through the sound log as the puzzle window starts a stage in the puzzle scene
// against the local game server: by the map kind, the event's own music, and the stage's missions.

#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Data/MapInfo.h"
#include "support/PuzzleWindowTest.h"
#include "support/SoundLog.h"
#include "support/StagePlay.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace et = engine::testing;

namespace {

class MainWndMusicTest : public pomutest::PuzzleWindowTest {
protected:
    void SetUp() override
    {
        PuzzleWindowTest::SetUp();
        // The log is narrowed to the music files, so sound effects don't end up in the lists the
        // cases compare.
        sounds = std::make_unique<pomutest::SoundLog>(pomutest::SoundLog::musicFiles());
    }
    void TearDown() override
    {
        // The test leaves its last case's event map and event id in the GameData that GameManager
        // hands out, so both go back to neutral values here, before the base fixture tears down.
        GameData* play = GameManager::getInstance()->getGameData();
        play->setLastMapType(MapInfo::NORMAL);
        play->setLastEventId("");
        sounds.reset();
        PuzzleWindowTest::TearDown();
    }

    std::unique_ptr<pomutest::SoundLog> sounds;
};

TEST_F(MainWndMusicTest, ThePlaysMusicFollowsTheMapKindTheEventsOwnMusicAndTheStagesMissions)
{
    using Rows = std::function<void(pomutest::StageMaster&)>;
    const Rows pomuling = [](pomutest::StageMaster& master) { master.mission(1, 11, 3); };
    const Rows boss = [](pomutest::StageMaster& master) { master.mission(1, 99999, 1, 0, 1, 7).boss(7, 300, 3); };
    struct Case {
        const char* what;
        MapInfo::EMapType kind;
        std::string eventId;
        int turnMode;
        Rows rows;
        // The files in the order they must start. A track in two parts lists its opening first and
        // then its loop.
        std::vector<std::string> music;
    };
    const std::string puzzle = "sound/music/02_puzzle.ogg";
    // The dojo row has the same mission as the Pomuling row but expects the dojo track, so there
    // the map kind wins over the mission. The dinner map and the event "ev1" expect the ordinary
    // puzzle track.
    const Case cases[] = {
        {"no turning", MapInfo::NORMAL, "", 2, nullptr, {puzzle}},
        {"manual turning", MapInfo::NORMAL, "", 0, nullptr, {puzzle}},
        {"automatic turning", MapInfo::NORMAL, "", 1, nullptr, {puzzle}},
        {"a Pomuling mission", MapInfo::NORMAL, "", 2, pomuling, {"sound/music/03_pomuling.ogg"}},
        {"a boss mission", MapInfo::NORMAL, "", 2, boss, {"sound/music/04_boss.ogg"}},
        {"a Pomuling mission on a dojo map", MapInfo::DOJO, "", 2, pomuling, {"sound/music/05_dojo.ogg"}},
        {"craft map", MapInfo::CRAFT, "", 2, nullptr, {"sound/music/06_craft.ogg"}},
        {"festival map", MapInfo::FEST, "", 2, nullptr, {"sound/music/07_fes.ogg"}},
        {"board-game map", MapInfo::SUGOROKU, "", 2, nullptr, {"sound/music/08_sugoroku.ogg"}},
        {"dinner map", MapInfo::DINNER, "", 2, nullptr, {puzzle}},
        {"an event without music of its own", MapInfo::EVENT, "ev1", 2, nullptr, {puzzle}},
        {"an event of one piece", MapInfo::EVENT, "ev366", 2, nullptr, {"sound/music/11_puzzle.ogg"}},
        {"an event of two parts", MapInfo::EVENT, "ev333", 2, nullptr,
         {"sound/music/09_puzzle.ogg", "sound/music/09_puzzle_loop.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData* play = GameManager::getInstance()->getGameData();
        play->setLastMapType(c.kind);
        play->setLastEventId(c.eventId);
        // The previous case's track is stopped and the log emptied before the start, so what is
        // heard afterwards belongs to this case's stage.
        AudioManager::getInstance()->stopMusic();
        sounds->clear();
        Setup setup;
        setup.turnMode = c.turnMode;
        setup.rows = c.rows;
        start(setup);
        ASSERT_TRUE(until([this, &c] { return sounds->music().size() >= c.music.size(); }, "the play's music"));
        // The wait above ends once enough tracks are heard, for example two for "ev333". The extra
        // frames give an unwanted further track time to appear, which the exact comparison would
        // then catch.
        et::stepFrames(2);
        EXPECT_EQ(sounds->music(), c.music);
    }
}

} // namespace
