#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
namespace et = engine::testing;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override { et::resetEngine(); }
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration)
{
    std::string seen;
    int a = 0, b = 0, c = 0;
    scheduler()->scheduleUpdate(&a, 5, false, [&](float) { seen += "a"; });
    scheduler()->scheduleUpdate(&b, -1, false, [&](float) { seen += "b"; });
    scheduler()->scheduleUpdate(&c, 5, false, [&](float) { seen += "c"; });
    et::stepFrames(1);
    EXPECT_EQ(seen, "bac");
}

TEST_F(SchedulerTest, KeyedTimersHonourIntervalRepeatAndDelay)
{
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        int framesToFirst;
        int totalIn120;
    };
    const Case cases[] = {
        {1.0f, Scheduler::REPEAT_FOREVER, 0.0f, 60, 2},
        {0.5f, 1, 0.0f, 30, 2},
        {0.5f, 0, 1.0f, 60, 1},
        {0.0f, 2, 0.0f, 1, 3},
    };
    for (const Case& c : cases) {
        int target = 0;
        int fired = 0;
        int first = -1;
        for (int frame = 1; frame <= 120; ++frame) {
            if (frame == 1)
                scheduler()->schedule([&](float) { ++fired; }, &target, c.interval, c.repeat, c.delay, false, "k");
            et::stepFrames(1);
            if (fired && first < 0)
                first = frame;
        }
        EXPECT_EQ(first, c.framesToFirst) << "interval " << c.interval << " delay " << c.delay;
        EXPECT_EQ(fired, c.totalIn120) << "interval " << c.interval << " repeat " << c.repeat;
        scheduler()->unscheduleAllForTarget(&target);
    }
}

TEST_F(SchedulerTest, PausedTargetsWaitAndCallbacksMayUnscheduleThemselves)
{
    int target = 0;
    int fired = 0;
    scheduler()->schedule(
        [&](float) {
            ++fired;
            scheduler()->unschedule("once", &target);
        },
        &target, 0.0f, false, "once");
    scheduler()->pauseTarget(&target);
    et::stepFrames(5);
    EXPECT_EQ(fired, 0);
    scheduler()->resumeTarget(&target);
    et::stepFrames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler()->isScheduled("once", &target));
}

TEST_F(SchedulerTest, NodeSchedulesStopWhenItLeaves)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    et::stepFrames(3);
    EXPECT_EQ(ticks, 3);
    node->removeFromParent();
    et::stepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler()->scheduledTargetCount(), 0u);
}

TEST_F(SchedulerTest, SchedulingARunningKeyAgainStartsThatTimerAfresh)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    std::string log;

    // Half-way through a 1 s delay the key is scheduled again: the new second counts from now.
    node->scheduleOnce([&](float) { log += "old "; }, 1.0f, "k");
    et::stepFrames(30);
    node->scheduleOnce([&](float) { log += "new "; }, 1.0f, "k");
    et::stepFrames(59);
    EXPECT_EQ(log, "");
    et::stepFrames(1);
    EXPECT_EQ(log, "new ");
    et::stepFrames(120);
    EXPECT_EQ(log, "new ");
    EXPECT_FALSE(node->isScheduled("k"));

    // Runs already made do not count against the new repeat; a negative interval counts as 0.
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.0f, 2, 0.0f, "r");
    et::stepFrames(2);
    EXPECT_EQ(runs, 2);
    node->schedule([&](float) { ++runs; }, -1.0f, 1, -1.0f, "r");
    et::stepFrames(5);
    EXPECT_EQ(runs, 4);
    EXPECT_FALSE(node->isScheduled("r"));

    // A callback that schedules its own key again chains the delays.
    int chained = 0;
    std::function<void(float)> again = [&](float) {
        if (++chained < 3)
            node->scheduleOnce(again, 0.5f, "chain");
    };
    node->scheduleOnce(again, 0.5f, "chain");
    et::stepFrames(29);
    EXPECT_EQ(chained, 0);
    et::stepFrames(1);
    EXPECT_EQ(chained, 1);
    et::stepFrames(60);
    EXPECT_EQ(chained, 3);
    et::stepFrames(60);
    EXPECT_EQ(chained, 3);
    EXPECT_EQ(scheduler()->scheduledTargetCount(), 0u);
}

TEST_F(SchedulerTest, PausedTargetsWithoutSchedulesAreRememberedAndForgotten)
{
    int target = 0;
    scheduler()->pauseTarget(&target);
    EXPECT_TRUE(scheduler()->isTargetPaused(&target));
    int fired = 0;
    scheduler()->scheduleUpdate(&target, 0, false, [&](float) { ++fired; });
    et::stepFrames(2);
    EXPECT_EQ(fired, 0);
    scheduler()->resumeTarget(&target);
    et::stepFrames(2);
    EXPECT_EQ(fired, 2);
    scheduler()->pauseTarget(&target);
    scheduler()->unscheduleAllForTarget(&target);
    EXPECT_FALSE(scheduler()->isTargetPaused(&target)); // forgotten with its schedules
    EXPECT_FALSE(scheduler()->isUpdateScheduled(&target));
}

TEST_F(SchedulerTest, TargetsThatComeAfterOthersWentStartAfresh)
{
    // What a gone target's schedules kept is used again for later ones: none of its state may show.
    std::vector<std::string> calls;
    int gone[4] = {};
    for (int& t : gone) {
        scheduler()->scheduleUpdate(&t, 0, false, [&](float) { calls.push_back("gone update"); });
        scheduler()->schedule([&](float) { calls.push_back("gone timer"); }, &t, 0.5f, 3, 1.0f, false, "tick");
        scheduler()->pauseTarget(&t);
        scheduler()->unscheduleAllForTarget(&t);
    }
    et::stepFrames(1);
    int later[2] = {};
    for (int& t : later) {
        EXPECT_FALSE(scheduler()->isTargetPaused(&t));
        EXPECT_FALSE(scheduler()->isScheduled("tick", &t));
        EXPECT_FALSE(scheduler()->isUpdateScheduled(&t));
    }
    scheduler()->schedule([&](float) { calls.push_back("later timer"); }, &later[0], 0.0f, 1, 0.0f, false, "tick");
    scheduler()->scheduleUpdate(&later[1], 0, false, [&](float) { calls.push_back("later update"); });
    et::stepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"later update", "later timer", "later update", "later timer",
                                               "later update"}));
    EXPECT_EQ(scheduler()->scheduledTargetCount(), 1u);
}

TEST_F(SchedulerTest, AResumedTargetKeepsItsPlaceInTheOrder)
{
    std::string seen;
    int a = 0, b = 0, c = 0;
    scheduler()->scheduleUpdate(&a, 0, false, [&](float) { seen += "a"; });
    scheduler()->scheduleUpdate(&b, 0, false, [&](float) { seen += "b"; });
    scheduler()->scheduleUpdate(&c, 0, false, [&](float) { seen += "c"; });
    for (int* t : {&a, &b, &c})
        scheduler()->schedule([&seen, t, &a, &b](float) { seen += t == &a ? "A" : t == &b ? "B" : "C"; }, t, 0.0f,
                              false, "t");
    et::stepFrames(1);
    scheduler()->pauseTarget(&a);
    scheduler()->pauseTarget(&b);
    et::stepFrames(2);
    scheduler()->resumeTarget(&b);
    scheduler()->resumeTarget(&a);
    et::stepFrames(1);
    EXPECT_EQ(seen, "abcABC" "cC" "cC" "abcABC");

    // A parked entry unscheduled while its target is paused never runs again.
    scheduler()->pauseTarget(&b);
    et::stepFrames(1);
    scheduler()->unschedule("t", &b);
    scheduler()->resumeTarget(&b);
    seen.clear();
    et::stepFrames(1);
    EXPECT_EQ(seen, "abcAC");
    EXPECT_TRUE(scheduler()->isUpdateScheduled(&b));
    EXPECT_FALSE(scheduler()->isScheduled("t", &b));
}

TEST_F(SchedulerTest, MainThreadQueueKeepsPerThreadOrderAndRunsOnlyInTheLoop)
{
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 500;
    std::vector<std::vector<int>> seen(THREADS);
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i)
                scheduler()->performFunctionInMainThread([&, t, i] {
                    seen[t].push_back(i);
                    ++ran;
                });
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(ran.load(), 0);
    et::stepFrames(1);
    EXPECT_EQ(ran.load(), THREADS * PER_THREAD);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(PER_THREAD));
        for (int i = 0; i < PER_THREAD; ++i)
            EXPECT_EQ(list[i], i);
    }
}

TEST_F(SchedulerTest, TaskPostedByATaskWaitsForTheNextFrame)
{
    int stage = 0;
    scheduler()->performFunctionInMainThread([&] {
        stage = 1;
        scheduler()->performFunctionInMainThread([&] { stage = 2; });
    });
    et::stepFrames(1);
    EXPECT_EQ(stage, 1);
    et::stepFrames(1);
    EXPECT_EQ(stage, 2);
}

} // namespace
