/*
 * Runs queued work on one thread per task type and passes completions to the scheduler's
 * main-thread queue. enqueue adds a task under its queue's mutex and starts the worker with the
 * first one; run takes tasks from the front until the queue is stopping. The destructor drops
 * waiting tasks and joins each worker, so it waits for a task already under way.
 */
#include "engine/AsyncTaskPool.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <cstdio>
#include <exception>

namespace engine {

AsyncTaskPool* AsyncTaskPool::getInstance()
{
    // A static object so that its threads are joined at exit.
    static AsyncTaskPool instance;
    return &instance;
}

AsyncTaskPool::~AsyncTaskPool()
{
    for (Queue& queue : _queues) {
        {
            std::lock_guard<std::mutex> lock(queue.mutex);
            // Set under the mutex so that a worker about to sleep cannot miss the wake-up.
            queue.stopping = true;
            queue.tasks.clear();
        }
        queue.wake.notify_all();
        if (queue.thread.joinable())
            queue.thread.join();
    }
}

void AsyncTaskPool::enqueue(TaskType type, std::function<void()> task)
{
    enqueue(type, nullptr, nullptr, std::move(task));
}

void AsyncTaskPool::enqueue(TaskType type, TaskCallBack callback, void* callbackParam, std::function<void()> task)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(TaskType::TASK_MAX_TYPE) || !task)
        return;
    Director::getInstance(); // exists before any worker posts to its queue
    Queue& queue = _queues[index];
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        if (queue.stopping)
            return;
        queue.tasks.push_back(Task{std::move(task), std::move(callback), callbackParam});
        // Checked under the mutex so that two callers cannot both start the thread.
        if (!queue.thread.joinable())
            queue.thread = std::thread([&queue] { run(queue); });
    }
    queue.wake.notify_one();
}

// A task the worker has already taken runs on, and its callback is still posted.
void AsyncTaskPool::stopTasks(TaskType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(TaskType::TASK_MAX_TYPE))
        return;
    std::lock_guard<std::mutex> lock(_queues[index].mutex);
    _queues[index].tasks.clear();
}

void AsyncTaskPool::run(Queue& queue)
{
    for (;;) {
        // Declared inside the loop so that whatever the work captured is released before the next
        // wait.
        Task task;
        {
            std::unique_lock<std::mutex> lock(queue.mutex);
            queue.wake.wait(lock, [&queue] { return queue.stopping || !queue.tasks.empty(); });
            if (queue.stopping)
                return;
            task = std::move(queue.tasks.front());
            queue.tasks.pop_front();
        }
        // An exception leaving a thread's function would end the process. The work runs with the
        // mutex released, so enqueue is not held up meanwhile.
        try {
            task.work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[AsyncTaskPool] task failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[AsyncTaskPool] task failed\n");
        }
        if (task.callback) {
            Director::getInstance()->getScheduler()->performFunctionInMainThread(
                [callback = std::move(task.callback), param = task.param] { callback(param); });
        }
    }
}

} // namespace engine
