#pragma once
// Background work with its completion on the main thread. Each task type has
// one worker thread of its own, so tasks of a type run one at a time in the
// order they were queued and a slow type never holds up another.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class AsyncTaskPool {
public:
    enum class TaskType { TASK_IO, TASK_NETWORK, TASK_OTHER, TASK_MAX_TYPE };
    /// Runs on the main thread with the callbackParam given to enqueue.
    using TaskCallBack = std::function<void(void*)>;

    /// The process's pool, created on first use; its threads start with their first task.
    static AsyncTaskPool* getInstance();

    /// Runs task on the type's thread, then posts callback(callbackParam) to the
    /// main-thread queue; the callback runs even when the task throws.
    void enqueue(TaskType type, TaskCallBack callback, void* callbackParam, std::function<void()> task);
    /// Runs task on the type's thread with no completion.
    void enqueue(TaskType type, std::function<void()> task);
    /// Drops the type's tasks that have not started; their callbacks never run.
    void stopTasks(TaskType type);

    ~AsyncTaskPool();
    AsyncTaskPool(const AsyncTaskPool&) = delete;
    AsyncTaskPool& operator=(const AsyncTaskPool&) = delete;

private:
    struct Task {
        std::function<void()> work;
        TaskCallBack callback;
        void* param = nullptr;
    };
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Task> tasks;
        bool stopping = false;
        std::thread thread;
    };

    AsyncTaskPool() = default;
    static void run(Queue& queue);

    Queue _queues[static_cast<int>(TaskType::TASK_MAX_TYPE)];
};

} // namespace engine
