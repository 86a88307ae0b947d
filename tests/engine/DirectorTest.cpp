/*
 * Checks scene changes, the freeing of scenes, the fit of the design size to the screen, and the
 * counting of stepped frames, all on the shared Director. Scenes append their entries and exits to
 * a string local to the test. Tests that use one reset the engine themselves, because TearDown
 * runs only after that string is destroyed.
 */
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
namespace et = engine::testing;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override { et::resetEngine(); }
};

struct NamedScene : Scene {
    std::string* log = nullptr;
    void onEnter() override { Scene::onEnter(); *log += "+" + getName(); }
    void onExit() override { Scene::onExit(); *log += "-" + getName(); }
    static NamedScene* make(const std::string& name, std::string* log)
    {
        auto* s = new NamedScene();
        s->init();
        s->setName(name);
        s->log = log;
        // The creating reference goes to the autorelease pool, so a caller that wants to keep the
        // scene must hand it on or retain it.
        s->autorelease();
        return s;
    }
};

TEST_F(DirectorTest, SceneChangesApplyAtTheNextFrame)
{
    std::string log;
    Director* d = Director::getInstance();
    d->runWithScene(NamedScene::make("a", &log));
    // The first scene enters within the call; later changes wait for a frame, and then the old
    // scene exits before the new one enters.
    EXPECT_EQ(log, "+a");
    d->replaceScene(NamedScene::make("b", &log));
    EXPECT_EQ(log, "+a");
    et::stepFrames(1);
    EXPECT_EQ(log, "+a-a+b");
    d->pushScene(NamedScene::make("c", &log));
    et::stepFrames(1);
    EXPECT_EQ(d->getSceneCount(), 2u);
    d->popScene();
    et::stepFrames(1);
    EXPECT_EQ(log, "+a-a+b-b+c-c+b");
    EXPECT_EQ(d->getRunningScene()->getName(), "b");
    et::resetEngine(); // before the log goes
}

TEST_F(DirectorTest, ReplacedScenesAreFreed)
{
    const auto before = Ref::liveObjectCount();
    std::string log;
    Director* d = Director::getInstance();
    d->runWithScene(NamedScene::make("a", &log));
    for (int i = 0; i < 5; ++i) {
        d->replaceScene(NamedScene::make("n", &log));
        et::stepFrames(1);
    }
    // Must precede the count, since the last scene is still running and would be included.
    et::resetEngine();
    log.clear();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(DirectorTest, ShowAllKeepsTheWholeDesignVisible)
{
    Director* d = Director::getInstance();
    EXPECT_EQ(d->getWinSize(), Size(750, 1334));
    // The width ratio, 1125 / 750 = 1.5, is smaller than the height ratio of about 1.83, so it
    // sets the scale. The design then covers 1334 * 1.5 = 2001 pixels of height, and the 435 left
    // over are split into bars of 217.5.
    d->setFrameSize(1125, 2436); // a tall phone
    EXPECT_EQ(d->getVisibleSize(), Size(750, 1334));
    EXPECT_EQ(d->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(d->getScaleX(), 1.5f);
    const Rect vp = d->getViewPortRect();
    EXPECT_FLOAT_EQ(vp.origin.x, 0.0f);
    EXPECT_FLOAT_EQ(vp.origin.y, (2436.0f - 2001.0f) / 2.0f);
}

TEST_F(DirectorTest, LoopCountsFramesAndSteppedTime)
{
    Director* d = Director::getInstance();
    EXPECT_EQ(et::advanceTime(1.0), 60);
    EXPECT_EQ(d->getTotalFrames(), 60u);
    EXPECT_NEAR(d->getTotalTime(), 1.0, 1e-5);
    int frames = 0;
    EXPECT_TRUE(et::runUntil([&] { return ++frames >= 5; }, 10));
    EXPECT_FALSE(et::runUntil([] { return false; }, 3, "never"));
}

} // namespace
