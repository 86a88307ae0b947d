#include "Core/CommonUtil.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace {

class CommonUtilDelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::testing::stepFrames(1);
    }
    void TearDown() override { engine::testing::resetEngine(); }
    engine::Scene* scene = nullptr;
};

TEST_F(CommonUtilDelayTest, ZeroRunsAtOnceAndFramesCount)
{
    int calls = 0;
    CommonUtil::Delay(nullptr, [&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 1);

    auto* node = engine::Node::create();
    scene->addChild(node);
    CommonUtil::DelayFrame(node, [&] { ++calls; }, 3);
    engine::testing::stepFrames(2);
    EXPECT_EQ(calls, 1);
    engine::testing::stepFrames(2);
    EXPECT_EQ(calls, 2);

    const float interval = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    EXPECT_FLOAT_EQ(CommonUtil::FrameToSec(30), 30 * interval);
    EXPECT_FLOAT_EQ(CommonUtil::SecToFrame(0.5f), 0.5f / interval);
}

TEST_F(CommonUtilDelayTest, FrameDelaysEndInTheirOwnFrame)
{
    for (int frames : {1, 2, 3, 30, 45}) {
        int calls = 0;
        auto* node = engine::Node::create();
        scene->addChild(node);
        CommonUtil::DelayFrame(node, [&] { ++calls; }, frames);
        engine::testing::stepFrames(frames - 1);
        EXPECT_EQ(calls, 0) << frames;
        engine::testing::stepFrames(1);
        EXPECT_EQ(calls, 1) << frames;
        node->removeFromParent();
    }
}

TEST_F(CommonUtilDelayTest, RemovedNodeNeverCalls)
{
    int calls = 0;
    auto* node = engine::Node::create();
    scene->addChild(node);
    CommonUtil::Delay(node, [&] { ++calls; }, 0.5f);
    engine::testing::stepFrames(10);
    node->removeFromParent();
    engine::testing::advanceTime(1.0);
    EXPECT_EQ(calls, 0);
}

} // namespace
