#pragma once
// Per-frame updates, keyed timers and the main-thread task queue.
//
// Time comes only from the dt handed to update(): the host and the tests step
// it, so every timer is deterministic.

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    /// A timer with this repeat count runs until it is unscheduled.
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `fn(dt)` every frame; lower priorities run first, equal ones in registration order.
    void scheduleUpdate(void* target, int priority, bool paused, Callback fn);
    void unscheduleUpdate(void* target);

    /// Calls `fn(elapsed seconds)` every `interval` seconds (0: every frame) after `delay`
    /// seconds; `repeat` extra times after the first (REPEAT_FOREVER for no end).
    /// Scheduling an existing key of the target starts that timer afresh: new callback, interval,
    /// repeat and delay, nothing elapsed and nothing run yet.
    void schedule(Callback fn, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    /// Repeats forever with no delay.
    void schedule(Callback fn, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const std::string& key, const void* target) const;
    [[nodiscard]] bool isUpdateScheduled(const void* target) const;
    /// Number of targets with an update or a timer; tests use it to see schedules end.
    [[nodiscard]] size_t scheduledTargetCount() const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    /// The same for a node, whose schedules are reached through the node itself: entering and leaving the scene
    /// cost a node its own schedules, however many other targets there are.
    void pauseTarget(Node* node);
    void resumeTarget(Node* node);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    /// Runs `fn` on the main thread at the start of the next frame, in posting order.
    /// Safe to call from any thread.
    void performFunctionInMainThread(std::function<void()> fn);
    /// Runs the tasks posted before this call (the Director calls it once a frame).
    void runFunctionsToBePerformed();
    [[nodiscard]] size_t pendingFunctionCount() const;

    /// Multiplies every dt handed to update().
    void setTimeScale(float scale) { _timeScale = scale; }
    [[nodiscard]] float getTimeScale() const { return _timeScale; }

    /// Advances updates, then timers, by `dt` seconds.
    void update(float dt);

private:
    struct Entry;
    struct UpdateEntry;
    struct Timer;
    struct TargetState;

    /// Puts resumed and new entries into the running lists in their order.
    void admitIncoming();
    /// Drops removed and paused entries from the running lists.
    void compact();
    /// Pauses a target; its entries leave the running lists at the next sweep.
    void pauseState(TargetState* state);
    TargetState* stateOf(const void* target);
    [[nodiscard]] TargetState* findState(const void* target) const;
    /// A node's state through its link, linked on first use; null when it has none and `create` is false.
    TargetState* nodeState(Node* node, bool create);
    /// The state no longer speaks for its node (it goes, or its target is forgotten).
    static void unlink(TargetState* state);
    /// Frees a removed entry that no list refers to any more.
    void collect(Entry* entry);
    void dropIfUnused(TargetState* state);
    void resumeState(TargetState* state);
    template <typename T>
    std::unique_ptr<T> newEntry(std::vector<std::unique_ptr<T>>& spares);

    // Entries belong to their target's state. Only running targets' entries are in the running
    // lists: a paused target's entries leave them at the end of a frame and come back, in their old
    // place, at the start of the frame after its resume. So a frame costs the running targets only,
    // however many nodes are kept off the scene, and a target's own calls cost its own entries.
    using Targets = std::unordered_map<const void*, std::unique_ptr<TargetState>>;
    Targets _targets;
    // Bookkeeping of targets and entries that went, for the next ones.
    std::vector<Targets::node_type> _spareTargets;
    std::vector<std::unique_ptr<UpdateEntry>> _spareUpdates;
    std::vector<std::unique_ptr<Timer>> _spareTimers;
    std::vector<UpdateEntry*> _updates; // by priority, then scheduling order
    std::vector<Timer*> _timers;        // by scheduling order
    std::vector<UpdateEntry*> _incomingUpdates;
    std::vector<Timer*> _incomingTimers;
    uint64_t _nextSeq = 0;
    bool _updating = false;
    bool _sweepDue = false; // an entry was removed, paused or started afresh since the last sweep
    float _timeScale = 1.0f;

    mutable std::mutex _functionsMutex;
    std::vector<std::function<void()>> _functions;
};

} // namespace engine
