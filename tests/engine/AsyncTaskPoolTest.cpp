/*
 * Checks that tasks run on worker threads, in order within a type, and that their completion
 * callbacks come back on the main thread. Tests enqueue work and then step frames until the
 * expected completions arrive, since the main thread has to be given a chance to deliver them.
 * Waiting goes through stepUntil, and only a worker ever blocks on the Gate.
 */
#include "engine/AsyncTaskPool.h"

#include "engine/testing/EngineTesting.h"
#include "support/MainLoopWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::AsyncTaskPool;

namespace {

// Holds a worker inside its task until released; released at the latest when
// the test ends, so a failed assertion cannot leave the worker stuck.
struct Gate {
    std::promise<void> promise;
    // Initialized from promise, so it must stay declared after it.
    std::shared_future<void> future = promise.get_future().share();
    bool released = false;
    void release()
    {
        // The destructor calls this again after an explicit release, and a second set_value on the
        // same promise would throw.
        if (!std::exchange(released, true))
            promise.set_value();
    }
    ~Gate() { release(); }
};

class AsyncTaskPoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }
    AsyncTaskPool* pool = AsyncTaskPool::getInstance();
};

TEST_F(AsyncTaskPoolTest, TasksRunInOrderOffTheMainThreadAndCompleteOnIt)
{
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;        // written by the worker only
    std::vector<int> completed;  // written on the main thread only
    std::atomic<bool> offMain{true};
    // One slot per task that outlives the callbacks, because the pool passes the pointer on later;
    // a shared loop variable would have changed by then.
    int params[3] = {10, 11, 12};
    for (int i = 0; i < 3; ++i) {
        pool->enqueue(
            AsyncTaskPool::TaskType::TASK_IO,
            [&, mainThread](void* param) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                completed.push_back(*static_cast<int*>(param));
            },
            &params[i],
            [&, i, mainThread] {
                if (std::this_thread::get_id() == mainThread)
                    offMain = false;
                ran.push_back(i);
                // Thrown after the push, so task 1 still shows up in ran and its completion still
                // delivers 11.
                if (i == 1)
                    throw std::runtime_error("a failing task still completes");
            });
    }
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(pomutest::stepUntil([&] { return completed.size() == 3; }));
    // Extra frames give a completion delivered twice the chance to show.
    engine::testing::stepFrames(5);
    EXPECT_EQ(completed, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(offMain);
}

TEST_F(AsyncTaskPoolTest, StopTasksDropsTasksNotYetStarted)
{
    Gate gate;
    std::shared_future<void> open = gate.future;
    std::atomic<int> ran{0};
    std::atomic<bool> started{false};
    int completions = 0;
    pool->enqueue(
        AsyncTaskPool::TaskType::TASK_OTHER, [&](void*) { ++completions; }, nullptr,
        [open, &ran, &started] {
            started = true;
            open.wait(); // the worker waits here, never the test
            ++ran;
        });
    for (int i = 0; i < 3; ++i)
        pool->enqueue(AsyncTaskPool::TaskType::TASK_OTHER, [&](void*) { ++completions; }, nullptr, [&ran] { ++ran; });
    // Another type is not held up by the blocked one.
    bool otherDone = false;
    pool->enqueue(AsyncTaskPool::TaskType::TASK_NETWORK, [&](void*) { otherDone = true; }, nullptr, [] {});
    // The blocked task must have started before stopTasks is called, or it would be dropped with
    // the three queued behind it and completions would stay 0.
    ASSERT_TRUE(pomutest::stepUntil([&] { return otherDone && started; }));

    pool->stopTasks(AsyncTaskPool::TaskType::TASK_OTHER);
    gate.release();
    ASSERT_TRUE(pomutest::stepUntil([&] { return completions == 1; }));
    // Had the queued tasks survived, these frames would let both counts climb from 1 towards 4.
    engine::testing::stepFrames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ran.load(), 1);
}

} // namespace
