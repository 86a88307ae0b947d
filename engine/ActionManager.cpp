#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    for (Entry* e : _entries)
        delete e;
}

ActionManager::Entry* ActionManager::find(const Node* target) const
{
    for (Entry* e : _entries)
        if (e->target == target)
            return e;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->paused = paused;
        _entries.push_back(e);
    }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    for (Entry* e : _entries) {
        for (auto& a : e->actions) {
            if (a.get() == action) {
                RefPtr<Action> keep = a;
                a.reset();
                keep->stop();
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    // Stop after clearing: a stop may run code that touches this entry again.
    std::vector<RefPtr<Action>> stopped;
    for (auto& a : e->actions)
        if (a)
            stopped.push_back(std::move(a));
    for (auto& a : e->actions)
        a.reset();
    // The entry no longer speaks for this node: it may be going away.
    e->target = nullptr;
    for (auto& a : stopped)
        a->stop();
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            RefPtr<Action> keep = a;
            a.reset();
            keep->stop();
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Entry* e = find(target);
    if (!e)
        return;
    std::vector<RefPtr<Action>> stopped;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            stopped.push_back(a);
            a.reset();
        }
    }
    for (auto& a : stopped)
        a->stop();
    compact();
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (Entry* e : _entries)
        targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Entry* e = find(target);
    if (!e)
        return nullptr;
    for (const auto& a : e->actions)
        if (a && a->getTag() == tag)
            return a.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Entry* e = find(target);
    if (!e)
        return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](const auto& a) { return a; }));
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (Entry* e : _entries)
        n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Entry* e = find(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* e = find(target))
        e->paused = false;
}

void ActionManager::update(float dt)
{
    _updating = true;
    // Entries and action slots are only cleared during the pass; they are
    // erased afterwards, so any action may stop others or destroy its node.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* e = _entries[i];
        if (e->paused || !e->target)
            continue;
        RefPtr<Node> keepTarget = e->target;
        for (size_t j = 0; j < e->actions.size(); ++j) {
            RefPtr<Action> action = e->actions[j];
            if (!action)
                continue;
            action->step(dt);
            if (action->isDone() && j < e->actions.size() && e->actions[j] == action) {
                e->actions[j].reset();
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
    if (_updating)
        return;
    for (Entry*& e : _entries) {
        e->actions.erase(std::remove_if(e->actions.begin(), e->actions.end(), [](const auto& a) { return !a; }),
                         e->actions.end());
        if (e->actions.empty()) {
            delete e;
            e = nullptr;
        }
    }
    _entries.erase(std::remove(_entries.begin(), _entries.end(), nullptr), _entries.end());
}

} // namespace engine
