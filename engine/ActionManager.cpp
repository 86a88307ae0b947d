#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace engine {

ActionManager::~ActionManager()
{
    std::unordered_set<Entry*> all(_running.begin(), _running.end());
    all.insert(_incoming.begin(), _incoming.end());
    for (auto& [target, e] : _byTarget) {
        e->target->_actionLink = nullptr;
        all.insert(e);
    }
    for (Entry* e : all)
        delete e;
}

ActionManager::Entry* ActionManager::find(const Node* target) const
{
    // Through the node: its own entry, however many other targets there are.
    return target ? static_cast<Entry*>(target->_actionLink) : nullptr;
}

bool ActionManager::empty(const Entry* entry)
{
    return std::none_of(entry->actions.begin(), entry->actions.end(), [](const Slot& s) { return s.action; });
}

void ActionManager::unindex(Entry* entry)
{
    if (!entry->target)
        return;
    auto it = _byTarget.find(entry->target);
    if (it != _byTarget.end() && it->second == entry) {
        _byTarget.erase(it);
        entry->target->_actionLink = nullptr;
    }
    entry->target = nullptr;
}

void ActionManager::collect(Entry* entry)
{
    // An entry in a list is dealt with when the list is next put in order.
    if (entry->running || entry->incoming || !empty(entry))
        return;
    unindex(entry);
    delete entry;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->seq = _nextSeq++;
        e->paused = paused;
        _byTarget[target] = e;
        target->_actionLink = e;
        // The newest entry comes last, so appending keeps the running list in order; its action
        // steps when its first frame comes.
        if (!paused) {
            e->running = true;
            _running.push_back(e);
        }
    }
    e->actions.push_back(Slot{RefPtr<Action>(action), _frame + 1});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    auto take = [&](Entry* e) {
        for (Slot& s : e->actions) {
            if (s.action.get() != action)
                continue;
            RefPtr<Action> keep = std::move(s.action);
            s.action.reset();
            // Freed before the stop: a stop may run code that adds actions to the target again.
            collect(e);
            keep->stop();
            return true;
        }
        return false;
    };
    if (Entry* e = find(action->getTarget()); e && take(e))
        return;
    for (auto& [target, e] : _byTarget)
        if (take(e))
            return;
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    // Stop after clearing: a stop may run code that touches this target again.
    std::vector<RefPtr<Action>> stopped;
    for (Slot& s : e->actions)
        if (s.action)
            stopped.push_back(std::move(s.action));
    for (Slot& s : e->actions)
        s.action.reset();
    // The entry no longer speaks for this node: it may be going away.
    unindex(e);
    collect(e);
    for (auto& a : stopped)
        a->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    for (Slot& s : e->actions) {
        if (s.action && s.action->getTag() == tag) {
            RefPtr<Action> keep = std::move(s.action);
            s.action.reset();
            collect(e);
            keep->stop();
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    std::vector<RefPtr<Action>> stopped;
    for (Slot& s : e->actions) {
        if (s.action && s.action->getTag() == tag) {
            stopped.push_back(std::move(s.action));
            s.action.reset();
        }
    }
    collect(e);
    for (auto& a : stopped)
        a->stop();
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (auto& [target, e] : _byTarget)
        targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Entry* e = find(target);
    if (!e)
        return nullptr;
    for (const Slot& s : e->actions)
        if (s.action && s.action->getTag() == tag)
            return s.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Entry* e = find(target);
    if (!e)
        return 0;
    return static_cast<size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return s.action; }));
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (const auto& [target, e] : _byTarget)
        n += static_cast<size_t>(
            std::count_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return s.action; }));
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    // The entry leaves the running list when the list is next put in order.
    if (Entry* e = find(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    e->paused = false;
    if (e->running || e->incoming)
        return;
    e->incoming = true;
    _incoming.push_back(e);
}

void ActionManager::admitIncoming()
{
    if (_incoming.empty())
        return;
    std::vector<Entry*> admitted;
    for (Entry* e : _incoming) {
        e->incoming = false;
        if (empty(e)) {
            collect(e);
            continue;
        }
        if (e->paused)
            continue; // paused again before it ran: stays parked
        e->running = true;
        admitted.push_back(e);
    }
    _incoming.clear();
    auto bySeq = [](const Entry* a, const Entry* b) { return a->seq < b->seq; };
    std::sort(admitted.begin(), admitted.end(), bySeq);
    std::vector<Entry*> merged;
    merged.reserve(_running.size() + admitted.size());
    std::merge(_running.begin(), _running.end(), admitted.begin(), admitted.end(), std::back_inserter(merged), bySeq);
    _running.swap(merged);
}

void ActionManager::beginFrame()
{
    ++_frame;
    _frameBegun = true;
}

void ActionManager::update(float dt)
{
    if (!_frameBegun)
        beginFrame();
    _frameBegun = false;
    admitIncoming();
    _updating = true;
    // Entries and action slots are only cleared during the pass; they are
    // erased afterwards, so any action may stop others or destroy its node.
    // An action started during the pass waits for its first frame: a chain of
    // actions that start one another moves one link a frame, never spins.
    for (size_t i = 0; i < _running.size(); ++i) {
        Entry* e = _running[i];
        if (e->paused || !e->target)
            continue;
        RefPtr<Node> keepTarget = e->target;
        for (size_t j = 0; j < e->actions.size(); ++j) {
            if (!e->actions[j].action || e->actions[j].firstFrame > _frame)
                continue;
            RefPtr<Action> action = e->actions[j].action;
            action->step(dt);
            if (action->isDone() && j < e->actions.size() && e->actions[j].action == action) {
                e->actions[j].action.reset();
                action->stop();
            }
            if (e->paused)
                break;
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact()
{
    size_t kept = 0;
    for (Entry* e : _running) {
        e->actions.erase(
            std::remove_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return !s.action; }),
            e->actions.end());
        if (e->actions.empty()) {
            e->running = false;
            collect(e);
            continue;
        }
        if (e->paused) {
            e->running = false; // parked until its target resumes
            continue;
        }
        _running[kept++] = e;
    }
    _running.resize(kept);
}

} // namespace engine
