/*
 * Drives the score manager through simulated frames and checks how a move's numbers pop up, arrive
 * and add up to one total. A move opens with startScoreAnime, takes bonuses and numbers, then
 * either ends by itself once everything has arrived or is cut short by clearScoreAnime. The first
 * fixture looks at the animation node and its counters. The second listens for add-score events,
 * because the points given to the play are visible only there. The manager is fetched through
 * getInstance, so each test attaches it to a fresh scene and detaches it afterwards.
 */
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "UI/Player/ScoreNumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace et = engine::testing;

namespace {

class PuzzleScoreAnimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        scores = PuzzleScoreAnimeManager::getInstance();
        // Placeholder animation data goes in under the number cells' own key before a test shows
        // its first number.
        ss::ResourceManager::getInstance()->addDataWithKey(ScoreNumberSpriteCell::DATA_KEY, ss::ProjectData::makePlaceholder(), "", "");
        scores->setPlayAnimeLayer(scene);
    }
    void TearDown() override
    {
        // The manager is detached while the scene still exists. After resetEngine its layer
        // pointer could refer to a destroyed node.
        scores->setPlayAnimeLayer(nullptr);
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    // Counts direct children only, and the cast skips children of other types, so the result
    // includes the standing total as well as the popped-up numbers.
    static int numbers(const engine::Node* anime)
    {
        int n = 0;
        for (engine::Node* child : anime->getChildren())
            n += dynamic_cast<ScoreNumberSpriteCell*>(child) != nullptr ? 1 : 0;
        return n;
    }
    engine::Scene* scene = nullptr;
    PuzzleScoreAnimeManager* scores = nullptr;
};

TEST_F(PuzzleScoreAnimeManagerTest, WithoutAMoveInProgressNothingIsShown)
{
    // No startScoreAnime came first, so both calls have to cope without a current animation and
    // must not create one.
    scores->playNormalScore(100, engine::Vec2(10, 10), 0);
    scores->forciblyEndCountUp();
    et::stepFrames(5);
    EXPECT_EQ(scores->getCurrentScoreAnime(), nullptr);
}

TEST_F(PuzzleScoreAnimeManagerTest, ANumberPopsUpAfterItsDelayAndFliesToTheTotal)
{
    scores->startScoreAnime(engine::Vec2(0, 600));
    // The RefPtr keeps the animation readable even if the manager lets go of it during the test.
    engine::RefPtr<PuzzleScoreAnime> anime(scores->getCurrentScoreAnime());
    ASSERT_NE(anime, nullptr);
    const int total = numbers(anime.get());
    EXPECT_EQ(total, 1) << "the move's total stands at the gathering point";
    scores->playNormalScore(0, engine::Vec2(5, 5), 0);
    // With a delay of 6 the number is still absent after 5 frames and present after 7.
    scores->playNormalScore(120, engine::Vec2(40, 80), 6);
    et::stepFrames(5);
    EXPECT_EQ(numbers(anime.get()), total) << "nothing for 0 points, nothing before the delay";
    et::stepFrames(2);
    ASSERT_EQ(numbers(anime.get()), total + 1);
    // The call with 0 points must not count as an arrival. If it did, this wait could end early
    // with a total of 0 instead of 120.
    ASSERT_TRUE(et::runUntil([&anime] { return anime->getArrivals() == 1; }, 300, "the number's arrival"));
    EXPECT_EQ(anime->getTotal(), 120);
    EXPECT_TRUE(anime->isCompleted()) << "with no bonus waiting, the last arrival completes the move";
    // Raises the arrivals from 1 to 2 while the total stays at 120.
    scores->forciblyEndCountUp();
    EXPECT_EQ(anime->getArrivals(), 2) << "a cell without a number still counts as arrived";
    EXPECT_EQ(anime->getTotal(), 120);

    scores->clearScoreAnime();
    EXPECT_EQ(scores->getCurrentScoreAnime(), nullptr);
}

// The points of a move reach the play only through the final total, and the bonuses join it first.
class PuzzleScoreAnimeTotalTest : public PuzzleScoreAnimeManagerTest {
protected:
    void SetUp() override
    {
        PuzzleScoreAnimeManagerTest::SetUp();
        // Records each event as a (score, type) pair, so a test can check the amount and also how
        // often it was sent.
        events.addAddScoreEventListener([this](int score, int type) { added.emplace_back(score, type); });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it is removed before the rest is torn down.
        events.removeAllListener();
        PuzzleScoreAnimeManagerTest::TearDown();
    }
    // Plays `n` numbers of `points` each a frame apart and runs until the move's total went out.
    void playMove(int n, int points)
    {
        // The index doubles as the delay: n numbers start at delays 0 to n - 1. A timeout is not
        // reported here, so callers check the size of added themselves.
        for (int i = 0; i < n; ++i)
            scores->playNormalScore(points, engine::Vec2(10.0f * i, 0), i);
        (void)et::runUntil([this] { return !added.empty(); }, 600, "the move's total");
    }
    // The manager is never handed this object. The tests rely on its listeners hearing scores
    // announced elsewhere.
    EventManager events;
    std::vector<std::pair<int, int>> added;
};

TEST_F(PuzzleScoreAnimeTotalTest, TheFinalTotalWithItsBonusesGoesToThePlayOnce)
{
    struct Case {
        const char* what;
        int pieces, points, pomukoroCount, pomukoroBonus, drumPercent, comboBonus, expected;
    };
    // Expected is pieces times points plus the bonuses: 3 * 100 + 200 = 500, and 4 * 250 = 1000
    // with 25 percent on top gives 1250.
    const Case cases[] = {
        {"five pieces of 30, Pomukoro count 5, no bonus points", 5, 30, 5, 0, 0, 0, 150},
        {"a 2-piece move with no Pomukoro bonus", 2, 40, 2, 0, 0, 0, 80},
        {"the Pomukoro bonus joins the total", 3, 100, 3, 200, 0, 0, 500},
        {"1,000 with a drum bonus of 25 percent", 4, 250, 4, 0, 25, 0, 1250},
        {"the boss combo bonus joins last", 2, 50, 2, 0, 0, 40, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        added.clear();
        scores->startScoreAnime(engine::Vec2(0, 600));
        // Bonuses are queued before the numbers, since the last arrival completes a move that has
        // no bonus waiting.
        scores->playPomukoroBonus(c.pomukoroCount, c.pomukoroBonus, engine::Vec2(0, 300));
        scores->playDrumBonus(c.drumPercent, engine::Vec2(0, 300));
        if (c.comboBonus != 0)
            scores->playComboBonus(2, c.comboBonus, engine::Vec2(0, 400));
        playMove(c.pieces, c.points);
        // The extra frames would expose a second total sent late.
        et::stepFrames(120);
        ASSERT_EQ(added.size(), 1u) << "one total per move";
        EXPECT_EQ(added[0].first, c.expected);
        EXPECT_EQ(added[0].second, 0);
    }
}

TEST_F(PuzzleScoreAnimeTotalTest, SingleBonusNumbersAddTheirPointsAtOnce)
{
    // No move is started and no frame is stepped, so both events have to be sent inside the calls
    // themselves.
    scores->playResidualTapBonus(500);
    scores->playGoalJuicerBonus(1500, engine::Vec2(20, 20));
    EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{500, 0}, {1500, 0}}));
}

TEST_F(PuzzleScoreAnimeTotalTest, ANewTapBeforeTheTotalFinishesKeepsEveryPointOfTheUnfinishedMove)
{
    struct Case {
        const char* what;
        // A framesBeforeClear of -1 means waiting for all four arrivals instead of a fixed number
        // of frames. Expected is 4 * 100 + 50 = 450, or 400 plus 20 percent = 480.
        int framesBeforeClear, pomukoroBonus, drumPercent, expected;
    };
    // Four numbers of 100, given 0, 10, 20 and 30 frames late, a Pomukoro bonus and a drum bonus.
    const Case cases[] = {
        {"cleared before any number popped up", 0, 50, 0, 450},
        {"cleared with numbers in flight and one still to come", 25, 50, 0, 450},
        {"cleared when every number arrived and the bonuses still fly", -1, 0, 20, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        added.clear();
        scores->startScoreAnime(engine::Vec2(0, 600));
        scores->playPomukoroBonus(4, c.pomukoroBonus, engine::Vec2(0, 300));
        scores->playDrumBonus(c.drumPercent, engine::Vec2(0, 300));
        for (int i = 0; i < 4; ++i)
            scores->playNormalScore(100, engine::Vec2(10.0f * i, 0), 10 * i);
        if (c.framesBeforeClear >= 0)
            et::stepFrames(c.framesBeforeClear);
        else
            ASSERT_TRUE(et::runUntil([this] { return scores->getCurrentScoreAnime()->getArrivals() == 4; }, 300,
                                     "every number's arrival"));
        ASSERT_TRUE(added.empty()) << "the move had not ended";
        scores->clearScoreAnime();
        ASSERT_EQ(added.size(), 1u) << "the unfinished move's total goes to the play at the clear";
        EXPECT_EQ(added[0], std::make_pair(c.expected, 0));
        // Long enough for the number with delay 30 to have popped up, had the clear not dropped
        // it.
        et::stepFrames(200);
        EXPECT_EQ(added.size(), 1u) << "late numbers of a cleared move add nothing more";
    }
}

TEST_F(PuzzleScoreAnimeTotalTest, AClearAfterTheTotalWentOutAddsNothing)
{
    scores->startScoreAnime(engine::Vec2(0, 600));
    playMove(2, 60);
    ASSERT_EQ(added.size(), 1u);
    // The total of 2 * 60 = 120 has already gone out, so clearing must not send it again.
    scores->clearScoreAnime();
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].first, 120);
}

} // namespace
