#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "App/GameManager.h"
#include "UI/Player/ScoreNumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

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
        ss::ResourceManager::getInstance()->addDataWithKey(ScoreNumberSpriteCell::DATA_KEY, ss::ProjectData::makePlaceholder(), "", "");
        scores->setPlayAnimeLayer(scene);
    }
    void TearDown() override
    {
        scores->setPlayAnimeLayer(nullptr);
        et::resetEngine();
        GameManager::deleteGameManager();
    }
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
    scores->playNormalScore(100, engine::Vec2(10, 10), 0);
    scores->forciblyEndCountUp();
    et::stepFrames(5);
    EXPECT_EQ(scores->getCurrentScoreAnime(), nullptr);
}

TEST_F(PuzzleScoreAnimeManagerTest, ANumberPopsUpAfterItsDelayAndFliesToTheTotal)
{
    scores->startScoreAnime(engine::Vec2(0, 600));
    PuzzleScoreAnime* anime = scores->getCurrentScoreAnime();
    ASSERT_NE(anime, nullptr);
    scores->playNormalScore(0, engine::Vec2(5, 5), 0);
    scores->playNormalScore(120, engine::Vec2(40, 80), 6);
    et::stepFrames(5);
    EXPECT_EQ(numbers(anime), 0) << "nothing for 0 points, nothing before the delay";
    et::stepFrames(2);
    ASSERT_EQ(numbers(anime), 1);
    ASSERT_TRUE(et::runUntil([anime] { return anime->getArrivals() == 1; }, 300, "the number's arrival"));
    EXPECT_EQ(anime->getTotal(), 120);
    et::stepFrames(1);
    EXPECT_EQ(numbers(anime), 0) << "an arrived number goes";

    scores->forciblyEndCountUp();
    EXPECT_EQ(anime->getArrivals(), 2) << "a cell without a number still counts as arrived";
    EXPECT_EQ(anime->getTotal(), 120);

    scores->clearScoreAnime();
    EXPECT_EQ(scores->getCurrentScoreAnime(), nullptr);
}

} // namespace
