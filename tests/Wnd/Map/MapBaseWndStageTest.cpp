// Stage buttons and scrolling: the animation and part states of every action and kind, the digits of the
// stage number, taps and drags on a button, the unlock and star-get plays with their sounds, and scrollMap's
// target, clamp and restored tappable state.

#include "Wnd/Map/MapBaseWnd.h"

#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using maptest::MapWndTest;
using maptest::TestMapWnd;
namespace et = engine::testing;
using States = std::map<std::string, int>;

/// The cell a part of a player shows in place of its own, or "".
std::string cellOf(AnimationPlayer* player, const std::string& part)
{
    const int index = player ? player->indexOfPart(part) : -1;
    const int cell = index < 0 ? -1 : player->getPartCellOverride(index);
    const ss::Cell* shown = cell < 0 ? nullptr : player->getCell(cell);
    return shown ? shown->name : "";
}

TEST_F(MapWndTest, EveryActionAndKindPlaysItsAnimationWithItsPartStates)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int action;
        int kind;
        int shown;
        int stars;
        bool eventMap;
        bool gogo;
        std::string animation;
        States states;
    };
    const Case cases[] = {
        // Show: the high and rainbow kinds by flags, the plain kinds by stars (at most 3).
        {0, 2, 4, 4, false, false, "button_stage_2/button_stage_h_4_high", {{"button_stage_h_4_high", 2}}},
        {0, 2, 5, 5, false, false, "button_stage_2/button_stage_h_4_rainbow", {{"button_stage_h_4_rainbow", 2}}},
        {0, 2, 3, 3, true, false, "button_stage_2/button_stage_h_4_high_ev", {{"button_stage_h_4_high_ev", 2}}},
        {0, 2, 3, 3, false, false, "button_stage_2/button_stage_h_3", {{"button_stage", 2}}},
        {0, 3, 5, 5, false, false, "button_stage_2/button_stage_r_4_rainbow", {{"button_stage_r_4_rainbow", 3}}},
        {0, 3, 4, 4, false, false, "button_stage_2/button_stage_r_4_high", {{"button_stage_r_4_high", 3}}},
        {0, 0, 0, 0, false, false, "button_stage/button_stage_0", {{"button_stage_0", 0}}},
        {0, 1, 2, 2, false, false, "button_stage/button_stage_2", {{"button_stage_2", 1}}},
        {0, 1, 5, 5, false, false, "button_stage/button_stage_3", {{"button_stage_3", 1}}},
        {0, 1, 3, 3, true, false, "button_stage/button_stage_3ev", {{"button_stage_3ev", 1}}},
        {0, 1, 1, 1, false, true, "button_gogo_pomupomu_stage/button_stage_1", {{"button_stage_1", 1}}},
        // Stop shows the stage's own stars.
        {1, 1, 0, 2, false, false, "button_stage/button_stage_2", {{"button_stage_2", 1}}},
        // Open.
        {2, 1, 0, 0, false, false, "ma_stage_open/ma_stage_open", {{"button_stage_2_normal", 1}, {"button_stage_2_disable", 0}}},
        {2, 1, 0, 0, false, true, "ma_stage_open/ma_stage_open_gogo",
         {{"button_stage_2_gogo_normal", 1}, {"button_stage_2_gogo_normal_1", 0}}},
        // Star change from a to b.
        {3, 1, 1, 3, true, false, "ma_stage_change/1_3ev",
         {{"set_button_stage_3ev", 1}, {"set_button_stage_1", 1}, {"set_button_stage_0", 1}}},
        {3, 1, 0, 3, true, false, "ma_stage_change/0_3ev", {{"set_button_stage_3ev", 1}, {"set_button_stage_0", 1}}},
        {3, 1, 3, 4, true, false, "ma_stage_change_2/3ev_4",
         {{"set_button_stage_h_0", 2}, {"set_button_stage_h_3ev", 2}, {"set_button_stage_h_4_high", 2}}},
        {3, 1, 3, 4, false, false, "ma_stage_change_2/3_4",
         {{"set_button_stage_h_0", 2}, {"set_button_stage_h_3", 2}, {"set_button_stage_h_4_high", 2}}},
        {3, 1, 4, 5, false, false, "ma_stage_change_2/4_4",
         {{"set_button_stage_r_0", 3}, {"set_button_stage_r_4_high", 3}, {"set_button_stage_r_4_rainbow", 3}}},
        {3, 1, 1, 2, false, false, "ma_stage_change/1_2",
         {{"set_button_stage_2", 1}, {"set_button_stage_1", 1}, {"set_button_stage_0", 1}}},
        {3, 1, 0, 1, false, true, "ma_stage_gogo_pomupomu_change/0_1", {{"set_button_stage_1", 1}, {"set_button_stage_0", 1}}},
        // Great flag and rainbow changes.
        {4, 1, 3, 4, true, false, "ma_stage_change_2/change_ev",
         {{"set_button_stage_0", 1}, {"set_button_stage_3ev", 1}, {"set_button_stage_h_3ev", 2}}},
        {4, 1, 3, 4, false, false, "ma_stage_change_2/change_h",
         {{"set_button_stage_0", 1}, {"set_button_stage_3", 1}, {"set_button_stage_h_3", 2}}},
        {5, 2, 4, 5, false, false, "ma_stage_change_2/change_r",
         {{"set_button_stage_h_0", 2}, {"set_button_stage_h_4_high", 2}, {"set_button_stage_r_4_high", 3}}},
        {9, 1, 0, 0, false, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "action " << c.action << " kind " << c.kind << " " << c.shown << "->"
                                          << c.stars << (c.eventMap ? " event" : "") << (c.gogo ? " gogo" : ""));
        map->mapType = c.eventMap ? MapInfo::EVENT : MapInfo::NORMAL;
        States states;
        EXPECT_EQ(map->getStageButtonAnimeName(c.action, c.kind, states, c.shown, c.stars, c.gogo), c.animation);
        EXPECT_EQ(states, c.states);
    }
}

TEST_F(MapWndTest, AButtonPlaysItsAnimationAndShowsTheStageNumberInItsDigitParts)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int stageId;
        int stars;
        bool unlocked;
        std::string part;
        std::vector<std::string> cells; // units first
    };
    // Stage 1 is cleared with two flags and 2 with three; 3 is my next stage; 12 is locked.
    const Case cases[] = {
        {1, 2, true, "button_stage_2", {"ma_button_num_on_1"}},
        {2, 3, true, "button_stage_3", {"ma_button_num_on_2"}},
        {12, 0, false, "button_stage_0", {"ma_button_num_off_2", "ma_button_num_off_1"}},
        {15, 0, false, "button_stage_0", {"ma_button_num_off_4", "ma_button_num_off_3", "ma_button_num_off_2",
                                          "ma_button_num_off_1"}},
        {16, 0, false, "button_stage_0", {"ma_button_num_off_0"}},
        // Past four digits no part beyond the four is read: the four lowest digits show.
        {17, 0, false, "button_stage_0", {"ma_button_num_off_5", "ma_button_num_off_4", "ma_button_num_off_3",
                                          "ma_button_num_off_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageId);
        map->stars[c.stageId] = c.stars;
        AnimationPlayer* button = map->placeStageButton(c.stageId);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPlayAnimeName(), "button_stage/" + c.part);
        AnimationPlayer* nested = button->playerOfPart(c.part);
        ASSERT_NE(nested, nullptr);
        const int count = static_cast<int>(c.cells.size());
        for (int digits = 1; digits <= 4; ++digits) {
            for (int i = 1; i <= digits; ++i) {
                const std::string part = "num_" + std::to_string(digits) + "digit_" + std::to_string(i);
                EXPECT_EQ(visible(nested, part), digits == count) << part;
                if (digits == count) {
                    EXPECT_EQ(cellOf(nested, part), c.cells[static_cast<size_t>(i - 1)]) << part;
                }
            }
        }
        AnimationPartSprite* sprite = button->getButton(c.part);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->isEnabledButton(), c.unlocked) << "a locked button cannot be tapped";
    }
}

TEST_F(MapWndTest, ATapOpensTheStageDialogAndADragThatBeginsOnTheButtonDoesNot)
{
    clearFirstSevenStages();
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->stars[3] = 1;
    AnimationPlayer* button = map->placeStageButton(3);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(map->getScrollView()->isTouchEnabled());

    engine::Vec2 at = place(button, "button_stage_1");
    et::touchBegin(at);
    et::touchEnd(at);
    et::stepFrames(2);
    EXPECT_EQ(map->stageDialogs, std::vector<int>{3});

    map->stageDialogs.clear();
    et::touchBegin(at);
    et::stepFrames(1);
    et::touchMove(at + engine::Vec2(0, 40));
    et::stepFrames(1);
    et::touchMove(at + engine::Vec2(0, 80));
    et::stepFrames(1);
    et::touchEnd(at + engine::Vec2(0, 80));
    et::stepFrames(2);
    EXPECT_TRUE(map->stageDialogs.empty()) << "a drag is no tap";

    // The drag moved the content: the button is found again where it went.
    at = place(button, "button_stage_1");
    map->stageDialogs.clear();
    map->setTapable(false);
    et::touchBegin(at);
    et::touchEnd(at);
    et::stepFrames(2);
    EXPECT_TRUE(map->stageDialogs.empty()) << "an untappable map opens nothing";
}

TEST_F(MapWndTest, UnlockAndStarGetPlayTheirSoundsAndEndStoppedInTheirFinalKind)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->stars[3] = 0;
    AnimationPlayer* button = map->placeStageButton(3);
    ASSERT_NE(button, nullptr);
    sounds->clear();

    int done = 0;
    map->playStageButtonUnlock(3, [&] { ++done; });
    EXPECT_EQ(button->getPlayAnimeName(), "ma_stage_open/ma_stage_open");
    EXPECT_EQ(sounds->effects(), std::vector<int>{4});
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    EXPECT_EQ(button->getPlayAnimeName(), "button_stage/button_stage_0") << "stopped in kind 1";
    EXPECT_TRUE(button->getButton("button_stage_0")->isEnabledButton());

    // A great flag after one flag: the change plays with the high sound and ends in the high kind.
    sounds->clear();
    manager->getGameData()->setLastMapType(MapInfo::NORMAL);
    manager->getGameData()->setLastStageId(3);
    manager->getGameData()->setLastNumStar(1);
    map->stars[3] = 4;
    map->playStageButtonStarGet(3, [&] { ++done; });
    EXPECT_EQ(button->getPlayAnimeName(), "ma_stage_change_2/3_4");
    EXPECT_EQ(sounds->effects(), std::vector<int>{51});
    ASSERT_TRUE(stepUntil([&] { return done == 2; }));
    EXPECT_EQ(button->getPlayAnimeName(), "button_stage_2/button_stage_h_4_high");

    // Two flags after one: the plain star sound.
    sounds->clear();
    map->stars[3] = 2;
    map->playStageButtonStarGet(3, [&] { ++done; });
    EXPECT_EQ(button->getPlayAnimeName(), "ma_stage_change/1_2");
    EXPECT_EQ(sounds->effects(), std::vector<int>{50});
    ASSERT_TRUE(stepUntil([&] { return done == 3; }));

    // Nothing more than last time: nothing plays and the callback runs at once.
    sounds->clear();
    manager->getGameData()->setLastNumStar(2);
    map->playStageButtonStarGet(3, [&] { ++done; });
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(sounds->effects().empty());

    // A stage without a button calls back at once.
    map->playStageButton(99, MapBaseWnd::ACTION_SHOW, [&] { ++done; });
    EXPECT_EQ(done, 5);
}

TEST_F(MapWndTest, ScrollingToTheLastAreaTargetsItsTopClampsToTheMapAndRestoresTheTappableState)
{
    struct Case
    {
        const char* what;
        float height;
        float expected;
    };
    // Three areas: 3 x -1334 - 400 = -4402; a map of 4002 pixels reaches down to 1334 - 4002 = -2668 only.
    const Case cases[] = {{"tall map", 6000.0f, -4402.0f}, {"three screens", 0.0f, -2668.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestMapWnd* map = openTestMap(static_cast<ECreateCode>(0), 3, c.height);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->isTapable());
        int done = 0;
        map->scrollMap(-1, [&] { ++done; }, 1.0f);
        EXPECT_FALSE(map->isTapable());
        et::stepFrames(21);
        EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, c.expected);
        EXPECT_FALSE(map->isTapable()) << "resting";
        EXPECT_EQ(done, 0);
        et::advanceTime(0.5);
        et::stepFrames(1);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(map->isTapable()) << "tappable again as before";

        // An untappable map stays untappable after its scroll.
        map->setTapable(false);
        map->scrollMap(1, [&] { ++done; }, 1.0f);
        ASSERT_TRUE(stepUntil([&] { return done == 2; }));
        EXPECT_FALSE(map->isTapable());
        // Area 1 begins 400 pixels into the content: 667 - 400 - 0.5 x 1334.
        EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, -400.0f);
        map->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }
}

TEST_F(MapWndTest, AMapWhoseButtonsGoOffUnderADraggingFingerScrollsAgainOnceTheyAreBackOn)
{
    // A tutorial step or a dialog turns the map's buttons off, which pauses its scroll view, while a finger
    // drags the map and lifts meanwhile. With the buttons back on, the next drag scrolls.
    clearFirstSevenStages();
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    engine::ui::ScrollView* view = map->getScrollView();
    ASSERT_TRUE(view->isTouchEnabled());

    // From a stage button, whose menu lets the touch through to the view below.
    map->stars[3] = 1;
    AnimationPlayer* button = map->placeStageButton(3);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = place(button, "button_stage_1");
    auto drag = [&] {
        const float before = view->getContentOffset().y;
        et::touchBegin(at);
        et::stepFrames(1);
        et::touchMove(at + engine::Vec2(0, 10)); // past the threshold: the drag starts
        et::stepFrames(1);
        et::touchMove(at + engine::Vec2(0, 70));
        et::stepFrames(1);
        return view->getContentOffset().y - before;
    };
    EXPECT_FLOAT_EQ(drag(), 60.0f);
    map->setEnabledAllButtonAction(false);
    et::touchEnd(at + engine::Vec2(0, 70));
    et::stepFrames(30);
    map->setEnabledAllButtonAction(true);
    et::stepFrames(30);
    EXPECT_FLOAT_EQ(drag(), 60.0f) << "the map scrolls again";
    et::touchEnd(at + engine::Vec2(0, 70));
    et::stepFrames(60);
    EXPECT_FALSE(view->isDragging());
}

} // namespace
