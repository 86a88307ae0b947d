// The single-screen event maps' base: one screen for every stage, nothing to scroll, no friend icons, and
// the first-visit tutorial of an event map.

#include "Wnd/Map/IndoorMapWnd.h"

#include "Data/EventInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::TestIndoorWnd;
namespace et = engine::testing;

// Both callbacks are counted without advancing a frame, so this passes only if the map calls them
// before returning.
TEST_F(MapWndTest, AnIndoorMapIsOneScreenWithNothingToScrollAndItsStepsGoOnAtOnce)
{
    TestIndoorWnd* map = openWnd(TestIndoorWnd::create());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(manager->getGameData()->getLastMapType(), MapInfo::CRAFT);
    EXPECT_EQ(map->getScrollView(), nullptr);
    EXPECT_FALSE(map->isGreatFlagMode(1));
    EXPECT_FALSE(map->isUnlockedStage(1));
    EXPECT_EQ(map->getMapPosition(7), 0.0f);
    EXPECT_EQ(map->getMapSize(7).width, 750.0f);
    EXPECT_EQ(map->getMapSize(7).height, 1624.0f);
    int done = 0;
    // The two steps share one counter: the flag step takes it to 1 and the scroll to 2, even with
    // 1.0f passed to the scroll.
    map->playFlagOnStageBtn([&] { ++done; });
    map->scrollMap(3, [&] { ++done; }, 1.0f);
    EXPECT_EQ(done, 2) << "both go on at once";
    EXPECT_TRUE(map->isTapable());
    EXPECT_NE(map->getFooterPlayer(), nullptr) << "the footer of every map";
}

TEST_F(MapWndTest, TheFirstVisitTutorialStartsWhenTheEventHasOneForTheId)
{
    // The only tutorial row has trigger 900 and stage 5, so id 5 finds 950001 and id 6 finds
    // nothing.
    master.Parse(R"({"masterVersion":"2","masterData":{"MastEventTutorial":[
        {"eventId":"ev-craft","eventTutorialId":950001,"type":0,"trigger":900,"stage":5,"nextId":0}],
        "MastEventAreaOpen":[{"eventId":"ev-craft","eventSubId":1,"index":1,"mapId":1}]}})");
    ASSERT_TRUE(manager->setMaster(master));
    // The two times bracket NOW, from 1000 before it to 86'400'000 after it.
    EventInfo::getInstance()->addEventData("ev-craft", 1, 14, maptest::NOW - 1000, maptest::NOW + 86'400'000, 0, 0, 0,
                                           0, false, {}, {}, 0, 0);
    manager->getGameData()->setLastEventId("ev-craft");
    EventTutorialInfo::getInstance()->applyValidEventId("ev-craft");
    TestIndoorWnd* map = openWnd(TestIndoorWnd::create());
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->checkAndPlayEvMapFirstDispTutorial(6)) << "no tutorial for that id";
    // Confirms that the row can be looked up, so a failure further down points to the map and not
    // to the master data.
    ASSERT_NE(EventTutorialInfo::getInstance()->getTutorialMast(900, 5), nullptr);
    std::vector<int> started;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The lambda holds started by reference, so the listener must be removed before that vector
    // goes out of scope. User data is an untyped pointer, so the cast has to match the
    // engine::Value the sender passes.
    engine::EventListenerCustom* listener =
        events->addCustomEventListener("event_TutorialStart", [&](engine::EventCustom* event) {
            started.push_back(static_cast<const engine::Value*>(event->getUserData())->asInt());
        });
    EXPECT_TRUE(map->checkAndPlayEvMapFirstDispTutorial(5));
    events->removeEventListener(listener);
    // Comparing the whole vector checks the count as well as the id: a second dispatch would leave
    // two entries and fail.
    EXPECT_EQ(started, std::vector<int>{950001});
}

} // namespace
