#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Stepped time adds up floats: a crossing within a microsecond counts, so a
// 1 s timer fires on the 60th frame of 1/60 s and not one frame late.
constexpr double TIME_EPSILON = 1e-6;
} // namespace

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    Callback fn;
    bool removed = false;
};

struct Scheduler::Timer {
    void* target = nullptr;
    std::string key;
    Callback fn;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    unsigned int timesRun = 0;
    double elapsed = 0.0;
    bool delayDone = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback fn)
{
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->fn = std::move(fn);
    if (paused)
        pauseTarget(target);
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
        return;
    }
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto& e : _updates)
        if (e->target == target)
            e->removed = true;
    for (auto& e : _pendingUpdates)
        if (e->target == target)
            e->removed = true;
    if (!_updating)
        mergePending();
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key)
{
    for (auto* list : {&_timers, &_pendingTimers}) {
        for (auto& t : *list) {
            if (!t->removed && t->target == target && t->key == key) {
                t->fn = std::move(fn);
                t->interval = interval;
                t->repeat = repeat;
                t->delay = delay;
                return;
            }
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->delayDone = timer->delay <= 0.0;
    if (paused)
        pauseTarget(target);
    if (_updating)
        _pendingTimers.push_back(std::move(timer));
    else
        _timers.push_back(std::move(timer));
}

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto* list : {&_timers, &_pendingTimers})
        for (auto& t : *list)
            if (t->target == target && t->key == key)
                t->removed = true;
    if (!_updating)
        mergePending();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto* list : {&_timers, &_pendingTimers})
        for (auto& t : *list)
            if (t->target == target)
                t->removed = true;
    unscheduleUpdate(target);
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
}

void Scheduler::unscheduleAll()
{
    for (auto* list : {&_timers, &_pendingTimers})
        for (auto& t : *list)
            t->removed = true;
    for (auto* list : {&_updates, &_pendingUpdates})
        for (auto& e : *list)
            e->removed = true;
    _pausedTargets.clear();
    if (!_updating)
        mergePending();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    for (const auto* list : {&_timers, &_pendingTimers})
        for (const auto& t : *list)
            if (!t->removed && t->target == target && t->key == key)
                return true;
    return false;
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    for (const auto* list : {&_updates, &_pendingUpdates})
        for (const auto& e : *list)
            if (!e->removed && e->target == target)
                return true;
    return false;
}

size_t Scheduler::scheduledTargetCount() const
{
    std::vector<const void*> targets;
    for (const auto* list : {&_updates, &_pendingUpdates})
        for (const auto& e : *list)
            if (!e->removed)
                targets.push_back(e->target);
    for (const auto* list : {&_timers, &_pendingTimers})
        for (const auto& t : *list)
            if (!t->removed)
                targets.push_back(t->target);
    std::sort(targets.begin(), targets.end());
    return static_cast<size_t>(std::unique(targets.begin(), targets.end()) - targets.begin());
}

void Scheduler::pauseTarget(void* target)
{
    if (!pausedTarget(target))
        _pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(void* target)
{
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTarget(target); }

bool Scheduler::pausedTarget(const void* target) const
{
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functions.push_back(std::move(fn));
}

void Scheduler::runFunctionsToBePerformed()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_functionsMutex);
        batch.swap(_functions);
    }
    // Tasks posted by these tasks wait for the next frame.
    for (auto& fn : batch)
        fn();
}

size_t Scheduler::pendingFunctionCount() const
{
    std::lock_guard<std::mutex> lock(_functionsMutex);
    return _functions.size();
}

void Scheduler::update(float dt)
{
    dt *= _timeScale;
    _updating = true;

    // Entries are only marked while the pass runs, so a callback may remove
    // itself or its target without pulling the ground from under the loop.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* e = _updates[i].get();
        if (!e->removed && !pausedTarget(e->target))
            e->fn(dt);
    }

    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* t = _timers[i].get();
        if (t->removed || pausedTarget(t->target))
            continue;
        t->elapsed += dt;
        if (!t->delayDone) {
            if (t->elapsed + TIME_EPSILON < t->delay)
                continue;
            t->delayDone = true;
            const double fired = t->elapsed;
            t->elapsed -= t->delay;
            if (t->elapsed < 0.0)
                t->elapsed = 0.0;
            t->fn(static_cast<float>(fired));
            ++t->timesRun;
        } else {
            if (t->elapsed + TIME_EPSILON < t->interval)
                continue;
            const double fired = t->elapsed;
            t->elapsed = t->interval > 0.0 ? std::fmod(std::max(0.0, t->elapsed - t->interval), t->interval) : 0.0;
            t->fn(static_cast<float>(fired));
            ++t->timesRun;
        }
        if (t->repeat != REPEAT_FOREVER && t->timesRun > t->repeat)
            t->removed = true;
    }

    _updating = false;
    mergePending();
}

void Scheduler::mergePending()
{
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->removed; }),
                   _updates.end());
    for (auto& e : _pendingUpdates) {
        if (e->removed)
            continue;
        const int priority = e->priority;
        auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                    [](int p, const std::unique_ptr<UpdateEntry>& x) { return p < x->priority; });
        _updates.insert(pos, std::move(e));
    }
    _pendingUpdates.clear();

    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
    for (auto& t : _pendingTimers)
        if (!t->removed)
            _timers.push_back(std::move(t));
    _pendingTimers.clear();
}

} // namespace engine
