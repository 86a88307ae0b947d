// Area completion and the flag modes: which fireworks a raised flag level brings, the first clear of a map's
// last stage completing its flags (fireworks 2, the unlock notice, the great-flag mode 5 frames a button
// with sound 134, the great-flag notice and tutorial 301), the event map's plain and great-flag challenge
// fireworks, a map without stages, and the rainbow mode.

#include "Wnd/Map/MapBaseWnd.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Dialog/Event/FireworksDialog.h"
#include "Dialog/Map/GetUnlockDialog.h"
#include "Dialog/Stage/GreatFlagDialog.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
namespace et = engine::testing;

// The order of the helpers matters: setStageLevels() fills the player's data, placeMap() creates
// the window, and lastPlay() comes after it because it writes into that window's stars.
// dispAreaComplete() then decides from all of these what to show.
class MapFlagTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        std::string json = maptest::masterJson();
        // The tutorial table is inserted in front of the map table and therefore ends in a comma.
        // Its row for 301 gives the great-flag tutorial something to start from.
        const std::string key = R"("MastMap":[)";
        json.insert(json.find(key),
                    R"("MastTutorial":[{"tutorialId":301,"type":0,"trigger":1,"stage":0,"nextId":0}],)");
        master.Parse(json.c_str());
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(manager->setMaster(master));
        setPlayer("");
    }

    void TearDown() override
    {
        // EventInfo is shared by all tests through getInstance(), so a challenge left in its list
        // would reach the next one.
        EventInfo::getInstance()->clearEventRainbowFlagChallengeDataList();
        MapWndTest::TearDown();
    }

    /// My stages 1 to 5 (map 1) with these flag levels.
    void setStageLevels(const std::vector<int>& levels)
    {
        std::string list;
        // Stage ids begin at 1 while the vector begins at 0, so {3, 3, 1} gives stage 3 the level
        // 1.
        for (size_t i = 0; i < levels.size(); ++i)
            list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(i + 1) +
                    R"(,"score":500,"star":)" + std::to_string(levels[i]) + "}";
        setPlayer("", "[" + list + "]");
    }

    /// A map back from the puzzle with a code: in the scene, its own opening left out, buttons of map 1 placed.
    TestMapWnd* placeMap(int code, MapInfo::EMapType kind = MapInfo::NORMAL)
    {
        TestMapWnd* map = TestMapWnd::create(static_cast<ECreateCode>(code));
        if (!map)
            return nullptr;
        // The kind is set before the window enters the scene, so that what runs from there on
        // already sees the right map type.
        map->mapType = kind;
        wnd = map;
        sceneLayer->addChild(map, 0);
        map->addArea(1);
        for (int stage = 1; stage <= 5; ++stage)
            map->placeStageButton(stage);
        et::stepFrames(1);
        return map;
    }

    /// The last play raised stage 5 from one level to another.
    void lastPlay(TestMapWnd* map, int before, int after)
    {
        // The two halves of the comparison live in different places: the old level in the game
        // data, the new one in the window's stars. Equal values mean that nothing was raised.
        manager->getGameData()->setLastStageId(5);
        manager->getGameData()->setLastNumStar(before);
        map->stars[5] = after;
    }

    /// Runs frames until the fireworks have gone; their label, or "" when none opened.
    std::string fireworks(TestMapWnd* map)
    {
        // Looks once and does not wait, so the fireworks must already be open when this is called.
        // With none open it returns without stepping a frame.
        FireworksDialog* shown = front<FireworksDialog>(map);
        if (!shown)
            return "";
        const std::string label = shown->getLabel();
        // The fireworks go away by themselves. Without this reference the wait below would ask a
        // dialog that may already be destroyed for its parent.
        engine::RefPtr<FireworksDialog> keep(shown);
        EXPECT_TRUE(stepUntil([shown] { return shown->getParent() == nullptr; }));
        return label;
    }
};

TEST_F(MapFlagTest, ARaisedFlagLevelBringsTheFireworksOfWhatItCompleted)
{
    struct Case
    {
        std::string name;
        int code;
        MapInfo::EMapType kind;
        std::vector<int> levels;
        int before;
        int after;
        std::string fireworks;
    };
    // Level 3 is a flag, 4 a great flag and 5 a rainbow flag, and a set counts once all five
    // stages have reached it. In the fifth case stage 2 is still at 3, so the great flags are not
    // complete and code 105 brings the map-clear fireworks instead. In the second case stage 3 is
    // at 1, and code 104 brings none.
    const Case cases[] = {
        {"the same level shows nothing, even on the last stage", 105, MapInfo::NORMAL, {3, 3, 3, 3, 3}, 3, 3, ""},
        {"flags of the map not all there", 104, MapInfo::NORMAL, {3, 3, 1, 3, 3}, 2, 3, ""},
        {"first clear of the map's last stage", 105, MapInfo::NORMAL, {3, 3, 1, 3, 1}, 0, 1, "hanabi_all/hanabi"},
        {"great flags complete", 101, MapInfo::NORMAL, {4, 4, 4, 4, 4}, 3, 4, "hanabi_all/hanabi_flag_high"},
        {"great flag but others missing, first clear", 105, MapInfo::NORMAL, {4, 3, 4, 4, 4}, 3, 4, "hanabi_all/hanabi"},
        {"rainbow flags complete", 101, MapInfo::NORMAL, {5, 5, 5, 5, 5}, 4, 5, "hanabi_all/hanabi_flag_rainbow"},
        {"never the map-clear fireworks on the dinner map", 105, MapInfo::DINNER, {3, 3, 1, 3, 1}, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStageLevels(c.levels);
        TestMapWnd* map = placeMap(c.code, c.kind);
        ASSERT_NE(map, nullptr);
        lastPlay(map, c.before, c.after);
        // Starts from a tappable map, so that finding it not tappable afterwards is the work of
        // the step itself.
        map->setTapable(true);
        int done = 0;
        map->dispAreaComplete([&done] { ++done; });
        // With fireworks the callback has to wait until they have gone. Without them it must have
        // run by the time fireworks() returns, as no frame is stepped.
        if (!c.fireworks.empty()) {
            EXPECT_FALSE(map->getHeaderPlayer()->isVisible()) << "the header hides under the fireworks";
            EXPECT_EQ(done, 0);
        }
        EXPECT_EQ(fireworks(map), c.fireworks);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(map->getHeaderPlayer()->isVisible());
        if (!c.fireworks.empty()) {
            EXPECT_FALSE(map->isTapable()) << "the road goes on from a still map";
        }
        map->removeFromParent();
        wnd = nullptr;
    }
}

TEST_F(MapFlagTest, CompletingAMapsFlagsOnItsLastStageRunsUnlockNoticeGreatFlagModeNoticeAndTutorial)
{
    setStageLevels({3, 3, 3, 3, 3});
    TestMapWnd* map = placeMap(105);
    ASSERT_NE(map, nullptr);
    lastPlay(map, 0, 3);
    // Drops the sounds made while the map was placed, so that the count of 134 below covers this
    // chain alone.
    sounds->clear();
    std::vector<std::string> steps;
    map->dispAreaComplete([&steps] { steps.push_back("next"); });

    EXPECT_EQ(fireworks(map), "hanabi_all/hanabi_flag") << "type 2, not the map-clear fireworks";
    // The unlock notice hangs on the map player and not on the window, so it has to be looked for
    // there.
    GetUnlockDialog* unlock = front<GetUnlockDialog>(map->getMapPlayer());
    ASSERT_NE(unlock, nullptr) << "map 2 is still locked";
    answer(unlock, E_RESULT_OK);
    EXPECT_FALSE(map->getHeaderPlayer()->isVisible()) << "the mode change runs under a hidden header";

    // Each button turns 5 frames after the one before, with sound 134, once the map has scrolled.
    std::map<int, int> startFrame;
    int frame = 0;
    GreatFlagDialog* notice = nullptr;
    // Records the first frame in which each button plays its change, and goes on until the notice
    // comes up. The limit of 600 frames turns a chain that never gets there into a failure instead
    // of an endless loop.
    while (!notice && frame < 600) {
        for (int stage = 1; stage <= 5; ++stage) {
            AnimationPlayer* button = map->getStageButton(stage);
            if (!startFrame.count(stage) && button->getPlayAnimeName() == "ma_stage_change_2/change_h")
                startFrame[stage] = frame;
        }
        et::stepFrames(1);
        ++frame;
        notice = front<GreatFlagDialog>(map);
    }
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(startFrame.size(), 5u);
    // Only the distance to the first button is compared, since the scroll before it takes a time
    // of its own. Stage 5 has to start 5 * 4 = 20 frames after stage 1.
    for (int stage = 2; stage <= 5; ++stage)
        EXPECT_EQ(startFrame[stage] - startFrame[1], 5 * (stage - 1)) << "stage " << stage;
    const std::vector<int> effects = sounds->effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 134), 5);
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_EQ(map->getStageButton(stage)->getPlayAnimeName(), "button_stage_2/button_stage_h_3")
            << "stage " << stage << " rests as a great-flag button";
    EXPECT_TRUE(map->getHeaderPlayer()->isVisible());
    EXPECT_TRUE(steps.empty());

    answer(notice, E_RESULT_OK);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying(301)) << "the great-flag tutorial starts";
    EXPECT_TRUE(steps.empty()) << "the road waits for the tutorial";
    // Stands in for playing the tutorial through. The callback waits for this event and runs
    // during the dispatch, with no frame stepped in between.
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_COMPLETED);
    EXPECT_EQ(steps, std::vector<std::string>{"next"});
    EXPECT_FALSE(map->isTapable());
}

TEST_F(MapFlagTest, WithTheTutorialDoneAndTheNextMapOpenTheChainSkipsBoth)
{
    setStageLevels({3, 3, 3, 3, 3});
    // The player data is given in full here because setStageLevels() has no way to pass the
    // unlocked map. With map 2 open, the unlock notice has nothing to announce.
    setPlayer(R"("unlockedMapId":2)", R"([{"stageId":1,"score":1,"star":3},
        {"stageId":2,"score":1,"star":3},{"stageId":3,"score":1,"star":3},{"stageId":4,"score":1,"star":3},
        {"stageId":5,"score":1,"star":3}])");
    // Marks tutorial 301 as seen, so the callback follows directly when the great-flag notice is
    // answered.
    TutorialInfo::getInstance()->addPlayerTutorialLog(301);
    TestMapWnd* map = placeMap(104);
    ASSERT_NE(map, nullptr);
    lastPlay(map, 2, 3);
    int done = 0;
    map->dispAreaComplete([&done] { ++done; });
    EXPECT_EQ(fireworks(map), "hanabi_all/hanabi_flag");
    EXPECT_EQ(front<GetUnlockDialog>(map->getMapPlayer()), nullptr);
    GreatFlagDialog* notice = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (notice = front<GreatFlagDialog>(map)) != nullptr; }));
    answer(notice, E_RESULT_OK);
    EXPECT_FALSE(TutorialManager::getInstance()->isPlaying());
    EXPECT_EQ(done, 1);
}

TEST_F(MapFlagTest, OnAnEventMapTheFlagFireworksEndTheStepOrWithAGreatFlagChallengeShowTheFlagBoxAndItsNotice)
{
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    int flagBoxes = 0;
    engine::EventListenerCustom* listener = events->addCustomEventListener(
        EventName::EVENT_VISIBLE_TREASURE_FLAG_BOX, [&flagBoxes](engine::EventCustom*) { ++flagBoxes; });
    // The plain event has to go first: the challenge added in the second round stays in the shared
    // EventInfo and would change the outcome of the first.
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "great-flag challenge" : "plain event");
        if (challenge)
            EventInfo::getInstance()->addEventData("E1", 1, 33, maptest::NOW - 1000, maptest::NOW + 86400000, 0, 0, 0,
                                                   0, false, {}, {}, 0, 0);
        // The event map's stages are all at their flags (it holds no stage rows).
        TestMapWnd* map = placeMap(104, MapInfo::EVENT);
        ASSERT_NE(map, nullptr);
        // The id ties the map to the challenge added above. The plain round uses the same id and
        // finds no challenge for it.
        map->setEventId("E1");
        lastPlay(map, 2, 3);
        map->setTapable(true);
        int done = 0;
        map->dispAreaComplete([&done] { ++done; });
        FireworksDialog* shown = front<FireworksDialog>(map);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(fireworks(map), challenge ? "hanabi_flag_chg/hanabi_flag_chg" : "hanabi_all/hanabi_flag")
            << "type 5 with the challenge, else type 2";
        if (!challenge) {
            EXPECT_EQ(done, 1);
            EXPECT_EQ(flagBoxes, 0);
        } else {
            // The flag box is announced by an event some frames after the fireworks, and the
            // great-flag notice comes later still, so each one is waited for in turn.
            ASSERT_TRUE(stepUntil([&flagBoxes] { return flagBoxes == 1; }));
            EXPECT_FALSE(map->getHeaderPlayer()->isVisible()) << "the flag box shows over a hidden header";
            EXPECT_FALSE(map->isTapable());
            GreatFlagDialog* notice = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (notice = front<GreatFlagDialog>(map)) != nullptr; }));
            EXPECT_TRUE(map->getHeaderPlayer()->isVisible());
            EXPECT_EQ(done, 0);
            answer(notice, E_RESULT_OK);
            EXPECT_EQ(done, 1);
            EXPECT_FALSE(TutorialManager::getInstance()->isPlaying()) << "no great-flag tutorial on an event map";
        }
        EXPECT_FALSE(map->isTapable());
        EXPECT_EQ(front<GetUnlockDialog>(map->getMapPlayer()), nullptr);
        map->removeFromParent();
        wnd = nullptr;
    }
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    events->removeEventListener(listener);
}

TEST_F(MapFlagTest, AMapWithoutStagesEndsItsGreatFlagModeAtOnce)
{
    TestMapWnd* map = placeMap(0);
    ASSERT_NE(map, nullptr);
    int done = 0;
    // No button was placed for map 9. The callback must come all the same, and before a frame is
    // stepped, because no button's animation is there to end the mode and whatever follows would
    // wait forever.
    map->playStageButtonGreatFlagMode(9, [&done] { ++done; }, 5);
    EXPECT_EQ(done, 1);
    map->changeGreatFlagMode(9, [&done] { ++done; });
    ASSERT_TRUE(stepUntil([&done] { return done == 2; }));
    EXPECT_TRUE(map->isTapable());
    EXPECT_TRUE(map->getHeaderPlayer()->isVisible());
}

TEST_F(MapFlagTest, TheRainbowModeTurnsTheOpenChallengeStageAndRestoresTheTappableState)
{
    TestMapWnd* map = placeMap(0);
    ASSERT_NE(map, nullptr);
    EventInfo* events = EventInfo::getInstance();
    // Stage 4 is the open challenge; false says that it has not been entered yet.
    events->addEventRainbowFlagChallengeData(4, false);
    // Starts from a map that is not tappable, since a mode that simply switched taps on at its end
    // would go unnoticed with true.
    map->setTapable(false);
    int done = 0;
    map->changeRainbowFlagMode([&done] { ++done; });
    EXPECT_FALSE(map->getHeaderPlayer()->isVisible());
    ASSERT_TRUE(stepUntil([&done] { return done == 1; })) << "the stage's effect ends the mode";
    EXPECT_TRUE(map->getHeaderPlayer()->isVisible());
    EXPECT_FALSE(map->isTapable()) << "the tappable state from before comes back";
    // Two waits are needed: the second alone would be satisfied before the button has begun to
    // turn.
    ASSERT_TRUE(stepUntil([map] { return map->getStageButton(4)->getPlayAnimeName() == "ma_stage_change_2/change_r"; }));
    ASSERT_TRUE(stepUntil([map] { return map->getStageButton(4)->getPlayAnimeName() != "ma_stage_change_2/change_r"; }));
    EXPECT_NE(map->getStageButton(2)->getPlayAnimeName(), "ma_stage_change_2/change_r");
    // It rests as a button of the rainbow kind does.
    map->playStageButtonStop(5, MapBaseWnd::BUTTON_RAINBOW);
    // Compares with a button put to rest through the normal call, so the test does not rely on the
    // name of the resting animation.
    EXPECT_EQ(map->getStageButton(4)->getPlayAnimeName(), map->getStageButton(5)->getPlayAnimeName());

    // A stage entered already, or one without a button here, is left as it is: the mode ends at once.
    struct Case
    {
        int stageId;
        bool entered;
    };
    for (const Case c : {Case{3, true}, Case{12, false}}) {
        SCOPED_TRACE(c.stageId);
        events->addEventRainbowFlagChallengeData(c.stageId, c.entered);
        const std::string before = map->getStageButton(3)->getPlayAnimeName();
        map->playStageButtonRainbowFlagMode([&done] { ++done; });
        // The counter stands at 1 before the loop, so stage 3 brings it to 2 and stage 12 to 3,
        // both before a frame is stepped.
        EXPECT_EQ(done, 2 + (c.stageId == 12 ? 1 : 0));
        // Gives a change that starts late the time to show before the animation is compared.
        et::stepFrames(120);
        EXPECT_EQ(map->getStageButton(3)->getPlayAnimeName(), before);
    }
    // An empty challenge list is the last way to have nothing to turn, and it too has to end the
    // mode at once, which brings the counter to 4.
    events->clearEventRainbowFlagChallengeDataList();
    map->playStageButtonRainbowFlagMode([&done] { ++done; });
    EXPECT_EQ(done, 4);
}

} // namespace
