/*
 * Runs per-frame callbacks and keyed timers for targets known by address, and a mutex-guarded
 * queue of tasks for the main thread. Each target's state owns its entries; the running and
 * incoming lists hold raw pointers to them. New and resumed entries wait in the incoming lists
 * until update() merges them in, while removed or paused ones are marked and swept out after the
 * pass. An entry is recycled once it is marked removed, sits in no list and is not being called.
 * Only the task queue is locked, so the other calls belong on one thread.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"
#include "engine/SteppedTime.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace engine {

struct Scheduler::Entry {
    TargetState* state = nullptr;
    uint64_t seq = 0;
    Callback fn;
    bool removed = false;
    bool active = false;   // in a running list
    bool incoming = false; // waiting to enter one
    bool calling = false;  // its callback is running
    bool isTimer = false;

    // While this holds, a list has a raw pointer to the entry, so it must not be freed or reused.
    [[nodiscard]] bool inList() const { return active || incoming; }
    // Marks the entry and leaves the freeing to collect(). A callback that is running must not be
    // destroyed under itself, so for an update the release is left to update().
    void remove()
    {
        removed = true;
        if (!calling)
            fn = nullptr; // what the callback holds goes now, not when the entry is freed
    }
};

struct Scheduler::UpdateEntry : Entry {
    int priority = 0;
};

struct Scheduler::Timer : Entry {
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    unsigned int timesRun = 0;
    double elapsed = 0.0;
    bool delayDone = false;
    // Started afresh during the pass under way: like a new timer, it first counts next frame.
    bool fresh = false;
    // Raised by each start(), so that update() can tell when a callback has restarted its own
    // timer.
    unsigned generation = 0;

    // Negative intervals and delays become 0. The sequence number and list flags stay as they are,
    // so a restarted timer keeps its place in the order.
    void start(Callback callback, float newInterval, unsigned int newRepeat, float newDelay)
    {
        fn = std::move(callback);
        interval = std::max(0.0f, newInterval);
        repeat = newRepeat;
        delay = std::max(0.0f, newDelay);
        timesRun = 0;
        elapsed = 0.0;
        // With a delay the first call comes when the delay ends, not an interval later: delay 5
        // and interval 2 fire at 5, 7 and 9. Without one, the first call comes after one interval.
        delayDone = delay <= 0.0;
        ++generation;
    }
};

// Lives as long as it has entries or is paused; dropIfUnused() retires it after that.
struct Scheduler::TargetState {
    const void* target = nullptr;
    void** link = nullptr; // the node's slot that points here, when the target is a node that asked
    bool paused = false;
    // Some entry may be out of the running and incoming lists while paused (made then, or set out since): only
    // then has a resume entries to put back.
    bool parked = false;
    std::vector<std::unique_ptr<UpdateEntry>> updates;
    std::vector<std::unique_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    // A node may outlive the scheduler, and its link would then point at a freed state.
    for (auto& [target, state] : _targets)
        unlink(state.get());
}

namespace {
// Nodes come and go by the dozen in a frame; their schedules' bookkeeping is kept for the next ones rather than
// freed and allocated again, up to this many of each kind.
constexpr size_t MAX_SPARES = 1024;
} // namespace

Scheduler::TargetState* Scheduler::stateOf(const void* target)
{
    auto it = _targets.find(target);
    if (it != _targets.end())
        return it->second.get();
    // A spare is a whole map node with its state inside, so both are reused by changing the key
    // and the target.
    if (!_spareTargets.empty()) {
        auto node = std::move(_spareTargets.back());
        _spareTargets.pop_back();
        node.key() = target;
        node.mapped()->target = target;
        return _targets.insert(std::move(node)).position->second.get();
    }
    // The state sits behind a unique_ptr, so the raw pointers to it in entries and nodes survive a
    // rehash of the map.
    auto state = std::make_unique<TargetState>();
    state->target = target;
    return _targets.emplace(target, std::move(state)).first->second.get();
}

template <typename T>
std::unique_ptr<T> Scheduler::newEntry(std::vector<std::unique_ptr<T>>& spares)
{
    if (spares.empty())
        return std::make_unique<T>();
    std::unique_ptr<T> entry = std::move(spares.back());
    spares.pop_back();
    return entry;
}

Scheduler::TargetState* Scheduler::findState(const void* target) const
{
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : it->second.get();
}

Scheduler::TargetState* Scheduler::nodeState(Node* node, bool create)
{
    if (node->_scheduleLink)
        return static_cast<TargetState*>(node->_scheduleLink);
    // A state already made under the node's address is found and linked here; later calls then
    // skip the map lookup.
    TargetState* state = create ? stateOf(node) : findState(node);
    if (state) {
        state->link = &node->_scheduleLink;
        node->_scheduleLink = state;
    }
    return state;
}

void Scheduler::unlink(TargetState* state)
{
    if (state->link)
        *state->link = nullptr;
    state->link = nullptr;
}

void Scheduler::dropIfUnused(TargetState* state)
{
    // A paused state stays even without entries, so that whatever the target schedules next starts
    // out paused.
    if (!state->updates.empty() || !state->timers.empty() || state->paused)
        return;
    unlink(state);
    auto node = _targets.extract(state->target);
    if (!node.empty() && _spareTargets.size() < MAX_SPARES)
        _spareTargets.push_back(std::move(node));
}

// Does nothing until the entry is removed, out of the lists and not being called, so it is called
// again when a list lets go of an entry. An update that unschedules itself is still active and
// calling at that moment; compact() later clears active and collects it. The entry and its state
// may both be gone on return.
void Scheduler::collect(Entry* entry)
{
    if (!entry->removed || entry->inList() || entry->calling)
        return;
    TargetState* state = entry->state;
    auto drop = [entry](auto& list, auto& spares) {
        auto it = std::find_if(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; });
        if (it == list.end())
            return;
        auto taken = std::move(*it);
        list.erase(it);
        if (spares.size() < MAX_SPARES) {
            // Spare entries start as new ones; what the callback held went when the entry was removed.
            *taken = {};
            spares.push_back(std::move(taken));
        }
    };
    if (entry->isTimer)
        drop(state->timers, _spareTimers);
    else
        drop(state->updates, _spareUpdates);
    dropIfUnused(state);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback fn)
{
    // A target has one live update. The old one goes before stateOf() is called, because removing
    // the last entry can retire the state.
    unscheduleUpdate(target);
    TargetState* state = stateOf(target);
    // The flag can only pause: passing false does not resume a target that is paused already.
    if (paused)
        pauseState(state);
    auto entry = newEntry(_spareUpdates);
    entry->state = state;
    // Scheduling again takes a new number, so the update moves behind the others of its priority.
    entry->seq = _nextSeq++;
    entry->priority = priority;
    entry->fn = std::move(fn);
    if (!state->paused) {
        // New entries never go straight into _updates, which update() may be walking right now.
        entry->incoming = true;
        _incomingUpdates.push_back(entry.get());
    } else {
        state->parked = true;
    }
    state->updates.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target)
{
    TargetState* state = findState(target);
    if (!state)
        return;
    std::vector<Entry*> gone;
    // Besides the live entry, the list may hold removed ones that still wait for the sweep.
    for (auto& e : state->updates) {
        if (!e->removed) {
            e->remove();
            gone.push_back(e.get());
        }
    }
    _sweepDue |= !gone.empty();
    // Done after the loop above, because collect() erases from state->updates and may retire the
    // state.
    for (Entry* e : gone)
        collect(e);
}

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key)
{
    TargetState* state = stateOf(target);
    if (paused)
        pauseState(state);
    for (auto& t : state->timers) {
        // A removed timer with this key may still wait for the sweep; it is passed over and a new
        // timer is made.
        if (!t->removed && t->key == key) {
            t->start(std::move(fn), interval, repeat, delay);
            // If the timer's turn in this pass is still to come, it would otherwise count the
            // current dt. compact() takes the mark off again, so a sweep is requested.
            t->fresh = _updating && t->active;
            _sweepDue |= t->fresh;
            return;
        }
    }
    auto timer = newEntry(_spareTimers);
    timer->state = state;
    timer->seq = _nextSeq++;
    timer->isTimer = true;
    timer->key = key;
    timer->start(std::move(fn), interval, repeat, delay);
    if (!state->paused) {
        timer->incoming = true;
        _incomingTimers.push_back(timer.get());
    } else {
        state->parked = true;
    }
    state->timers.push_back(std::move(timer));
}

void Scheduler::schedule(Callback fn, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(fn), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    TargetState* state = findState(target);
    if (!state)
        return;
    for (auto& t : state->timers) {
        if (!t->removed && t->key == key) {
            t->remove();
            _sweepDue = true;
            // This may erase from the vector being walked, and may free the state, so the loop
            // must not go on.
            collect(t.get());
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    TargetState* state = findState(target);
    if (!state)
        return;
    // The target is forgotten: an object made later at the same address starts unpaused.
    state->paused = false;
    // Entries in a running list keep the state until the sweep. The node is cut loose now, as it
    // may be gone by then.
    unlink(state);
    std::vector<Entry*> gone;
    for (auto& e : state->updates)
        gone.push_back(e.get());
    for (auto& t : state->timers)
        gone.push_back(t.get());
    for (Entry* e : gone)
        e->remove();
    _sweepDue |= !gone.empty();
    for (Entry* e : gone)
        collect(e); // the last one may free the state
    // With no entries there was no collect() to drop the state, as happens for a target that was
    // only paused.
    if (gone.empty())
        dropIfUnused(state);
}

void Scheduler::unscheduleAll()
{
    // The keys are copied first, because each call below can take its target out of _targets.
    std::vector<const void*> targets;
    for (auto& [target, state] : _targets)
        targets.push_back(target);
    for (const void* target : targets)
        unscheduleAllForTarget(const_cast<void*>(target));
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    const TargetState* state = findState(target);
    if (!state)
        return false;
    return std::any_of(state->timers.begin(), state->timers.end(),
                       [&](const auto& t) { return !t->removed && t->key == key; });
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    const TargetState* state = findState(target);
    if (!state)
        return false;
    return std::any_of(state->updates.begin(), state->updates.end(), [](const auto& e) { return !e->removed; });
}

// Paused targets count as well; entries that are removed but not yet swept do not.
size_t Scheduler::scheduledTargetCount() const
{
    size_t n = 0;
    for (const auto& [target, state] : _targets) {
        auto live = [](const auto& e) { return !e->removed; };
        n += std::any_of(state->updates.begin(), state->updates.end(), live) ||
             std::any_of(state->timers.begin(), state->timers.end(), live);
    }
    return n;
}

// Makes a state where there is none, so a target can be paused before it schedules anything. That
// state stays until the target is resumed or unscheduled.
void Scheduler::pauseTarget(void* target) { pauseState(stateOf(target)); }

void Scheduler::pauseState(TargetState* state)
{
    // Its entries leave the running lists when they are next put in order.
    state->paused = true;
    _sweepDue = true;
}

void Scheduler::resumeTarget(void* target)
{
    if (TargetState* state = findState(target))
        resumeState(state);
}

void Scheduler::pauseTarget(Node* node) { pauseState(nodeState(node, true)); }

void Scheduler::resumeTarget(Node* node)
{
    if (TargetState* state = nodeState(node, false))
        resumeState(state);
}

void Scheduler::resumeState(TargetState* state)
{
    state->paused = false;
    if (state->parked) {
        for (auto& e : state->updates) {
            // After a pause and resume within one frame the entry is still in its list, and adding
            // it again would call it twice a frame.
            if (!e->removed && !e->inList()) {
                e->incoming = true;
                _incomingUpdates.push_back(e.get());
            }
        }
        for (auto& t : state->timers) {
            if (!t->removed && !t->inList()) {
                t->incoming = true;
                _incomingTimers.push_back(t.get());
            }
        }
        state->parked = false;
    }
    // A state that was kept only for its pause has no further use.
    dropIfUnused(state);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    const TargetState* state = findState(target);
    return state && state->paused;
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
        // The batch is taken out under the lock and run without it, so a task can post another
        // without deadlock.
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

void Scheduler::admitIncoming()
{
    auto admit = [this](auto& incoming, auto& running, auto before) {
        if (incoming.empty())
            return;
        std::remove_reference_t<decltype(incoming)> admitted;
        std::vector<Entry*> gone;
        for (auto* e : incoming) {
            e->incoming = false;
            if (e->removed)
                gone.push_back(e);
            else if (!e->state->paused) // paused again before it ran: stays parked
                admitted.push_back(e);
            else
                e->state->parked = true;
        }
        // The list is emptied before collect() may free entries it still points to.
        incoming.clear();
        for (Entry* e : gone)
            collect(e);
        for (auto* e : admitted)
            e->active = true;
        // Only the newcomers need sorting, since the running list is already in this order and the
        // merge relies on that. With numbers 1 and 5 running, a resumed 3 gives 1, 3, 5, which is
        // its old place.
        std::sort(admitted.begin(), admitted.end(), before);
        std::remove_reference_t<decltype(running)> merged;
        merged.reserve(running.size() + admitted.size());
        std::merge(running.begin(), running.end(), admitted.begin(), admitted.end(), std::back_inserter(merged),
                   before);
        running.swap(merged);
    };
    admit(_incomingUpdates, _updates, [](const UpdateEntry* a, const UpdateEntry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->seq < b->seq;
    });
    admit(_incomingTimers, _timers, [](const Timer* a, const Timer* b) { return a->seq < b->seq; });
}

void Scheduler::update(float dt)
{
    dt *= _timeScale;
    // Comes before the loops, so that the lists do not grow during the pass.
    admitIncoming();
    _updating = true;

    // Entries are only marked while the pass runs, so a callback may remove
    // itself or its target without pulling the ground from under the loop;
    // entries scheduled meanwhile first run next frame.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* e = _updates[i];
        if (e->removed || e->state->paused)
            continue;
        // While this is set, remove() leaves e->fn alone; the callback is released after it
        // returns.
        e->calling = true;
        e->fn(dt);
        e->calling = false;
        if (e->removed)
            e->fn = nullptr;
    }

    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* t = _timers[i];
        if (t->removed || t->fresh || t->state->paused)
            continue;
        t->elapsed += dt;
        double fired = 0.0;
        if (!t->delayDone) {
            if (!hasReached(t->elapsed, t->delay))
                continue;
            t->delayDone = true;
            fired = t->elapsed;
            // Time beyond the delay counts towards the first interval, and the max keeps the
            // remainder from going below 0.
            t->elapsed = std::max(0.0, t->elapsed - t->delay);
        } else {
            if (!hasReached(t->elapsed, t->interval))
                continue;
            fired = t->elapsed;
            // A timer fires at most once a frame: whole intervals that were missed are dropped and
            // the remainder is kept. With interval 0.25 and 0.875 elapsed, the callback gets
            // 0.875, 0.625 is left over and fmod keeps 0.125. Interval 0 bypasses fmod, which
            // would yield NaN.
            t->elapsed = t->interval > 0.0 ? std::fmod(std::max(0.0, t->elapsed - t->interval), t->interval) : 0.0;
        }
        // The callback runs from a local: it may schedule its own key again, which replaces t->fn.
        const unsigned generation = t->generation;
        Callback fn = std::move(t->fn);
        t->calling = true;
        fn(static_cast<float>(fired));
        t->calling = false;
        // Moving fn back after a restart would overwrite the new callback, and the new run would
        // start with one call already counted.
        if (t->removed || t->generation != generation)
            continue; // unscheduled, or started afresh, by its callback
        t->fn = std::move(fn);
        ++t->timesRun;
        // The repeat count excludes the first call: with repeat 2, the third call makes timesRun 3
        // and ends the timer.
        if (t->repeat != REPEAT_FOREVER && t->timesRun > t->repeat) {
            t->remove();
            _sweepDue = true;
        }
    }

    _updating = false;
    // Has to wait until the loops are done, because it shrinks the lists they index.
    compact();
}

void Scheduler::compact()
{
    // Nothing left, paused or started afresh since the last sweep: the lists are in order as they are.
    if (!_sweepDue)
        return;
    // Cleared first, so that a request raised during the sweep is kept for the next one.
    _sweepDue = false;
    auto sweep = [this](auto& running) {
        std::vector<Entry*> gone;
        size_t kept = 0;
        for (auto* e : running) {
            if (e->removed) {
                e->active = false;
                gone.push_back(e);
            } else if (e->state->paused) {
                e->active = false; // parked until its target resumes
                e->state->parked = true;
            } else {
                // Kept entries move down without changing order, so the list stays sorted for the
                // merge in admitIncoming().
                running[kept++] = e;
            }
        }
        running.resize(kept);
        // Only now, after the resize, is the running list free of pointers to these entries.
        for (Entry* e : gone)
            collect(e);
    };
    // The pass is over, so restarted timers may count from the next one.
    for (Timer* t : _timers)
        t->fresh = false;
    sweep(_updates);
    sweep(_timers);
}

} // namespace engine
