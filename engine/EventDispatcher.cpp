#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

namespace {

const std::string TOUCH_ID = "__touch_one_by_one";
const std::string KEYBOARD_ID = "__keyboard";
const std::string ACCELERATION_ID = "__acceleration";

// Draw order of every node in the running scene: children below z 0 first,
// then the node, then the rest; a later index is drawn on top.
void numberDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next)
{
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberDrawOrder(children[i], order, next);
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            l->release();
    for (auto& [id, touch] : _touches)
        delete touch;
}

void EventDispatcher::addListener(EventListener* listener)
{
    listener->retain();
    listener->_registered = true;
    listener->_order = _nextOrder++;
    _byId[listener->getListenerID()].push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node || listener->_registered)
        return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->_registered || priority == 0)
        return;
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> fn, bool once)
{
    auto* listener = EventListenerCustom::create(name, std::move(fn), once);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(EventListener* listener)
{
    if (!listener->_registered)
        return;
    listener->_registered = false;
    listener->_node = nullptr;
    _needsPurge = true;
}

void EventDispatcher::purgeUnregistered()
{
    if (_dispatching > 0 || !_needsPurge)
        return;
    _needsPurge = false;
    std::vector<EventListener*> dropped;
    for (auto it = _byId.begin(); it != _byId.end();) {
        auto& list = it->second;
        for (EventListener* l : list)
            if (!l->_registered)
                dropped.push_back(l);
        list.erase(std::remove_if(list.begin(), list.end(), [](EventListener* l) { return !l->_registered; }),
                   list.end());
        it = list.empty() ? _byId.erase(it) : std::next(it);
    }
    // Released last: a listener's destructor may add or remove others.
    for (EventListener* l : dropped)
        l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener)
        return;
    unregister(listener);
    purgeUnregistered();
}

void EventDispatcher::forTarget(Node* node, bool recursive, const std::function<void(EventListener*)>& fn)
{
    if (!node)
        return;
    std::vector<EventListener*> hits;
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            if (l->_registered && l->_node == node)
                hits.push_back(l);
    for (EventListener* l : hits)
        fn(l);
    if (recursive)
        for (Node* child : node->getChildren())
            forTarget(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    forTarget(node, recursive, [this](EventListener* l) { unregister(l); });
    purgeUnregistered();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name)
{
    auto it = _byId.find(name);
    if (it == _byId.end())
        return;
    for (EventListener* l : it->second)
        unregister(l);
    purgeUnregistered();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            if (l->getType() == type)
                unregister(l);
    purgeUnregistered();
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& [id, list] : _byId)
        for (EventListener* l : list)
            unregister(l);
    purgeUnregistered();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    forTarget(node, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    forTarget(node, recursive, [](EventListener* l) { l->_paused = false; });
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& id)
{
    std::vector<EventListener*> result;
    auto it = _byId.find(id);
    if (it == _byId.end())
        return result;
    for (EventListener* l : it->second)
        if (l->_registered && l->_enabled && !l->_paused)
            result.push_back(l);
    if (result.size() < 2)
        return result;

    bool anySceneGraph = false;
    for (EventListener* l : result)
        anySceneGraph |= l->_node != nullptr;

    if (!anySceneGraph) {
        // The common case: custom listeners, already kept in arrival order.
        auto byPriority = [](EventListener* a, EventListener* b) {
            if (a->_fixedPriority != b->_fixedPriority)
                return a->_fixedPriority < b->_fixedPriority;
            return a->_order < b->_order;
        };
        if (!std::is_sorted(result.begin(), result.end(), byPriority))
            std::stable_sort(result.begin(), result.end(), byPriority);
        return result;
    }

    std::unordered_map<const Node*, int> drawOrder;
    {
        int next = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene())
            numberDrawOrder(scene, drawOrder, next);
        result.erase(std::remove_if(result.begin(), result.end(),
                                    [&](EventListener* l) { return l->_node && !drawOrder.count(l->_node); }),
                     result.end());
    }
    std::stable_sort(result.begin(), result.end(), [&](EventListener* a, EventListener* b) {
        if (a->_fixedPriority != b->_fixedPriority)
            return a->_fixedPriority < b->_fixedPriority;
        if (a->_node && b->_node) {
            const int da = drawOrder[a->_node];
            const int db = drawOrder[b->_node];
            if (da != db)
                return da > db;
        }
        return a->_order < b->_order;
    });
    return result;
}

void EventDispatcher::deliver(EventListener* listener, Event* event)
{
    event->setCurrentTarget(listener->_node);
    switch (listener->getType()) {
    case EventListener::Type::KEYBOARD: {
        auto* l = static_cast<EventListenerKeyboard*>(listener);
        auto* e = static_cast<EventKeyboard*>(event);
        if (e->isPressed() && l->onKeyPressed)
            l->onKeyPressed(e->getKeyCode(), event);
        else if (!e->isPressed() && l->onKeyReleased)
            l->onKeyReleased(e->getKeyCode(), event);
        break;
    }
    case EventListener::Type::ACCELERATION: {
        auto* l = static_cast<EventListenerAcceleration*>(listener);
        Acceleration acc = static_cast<EventAcceleration*>(event)->getAcceleration();
        if (l->onAccelerationEvent)
            l->onAccelerationEvent(&acc, event);
        break;
    }
    case EventListener::Type::CUSTOM: {
        auto* l = static_cast<EventListenerCustom*>(listener);
        if (l->isOnce())
            unregister(l);
        if (l->onEvent)
            l->onEvent(static_cast<EventCustom*>(event));
        break;
    }
    case EventListener::Type::TOUCH_ONE_BY_ONE:
        break;
    }
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_enabled || !event)
        return;
    ++_dispatching;
    if (event->getType() == Event::Type::TOUCH) {
        deliverTouch(static_cast<EventTouch*>(event));
    } else {
        const std::string& id = event->getType() == Event::Type::CUSTOM
                                    ? static_cast<EventCustom*>(event)->getEventName()
                                    : (event->getType() == Event::Type::KEYBOARD ? KEYBOARD_ID : ACCELERATION_ID);
        const auto listeners = orderedListeners(id);
        for (EventListener* l : listeners) {
            if (!l->_registered || l->_paused || !l->_enabled)
                continue;
            deliver(l, event);
            if (event->isStopped())
                break;
        }
    }
    --_dispatching;
    purgeUnregistered();
}

void EventDispatcher::deliverTouch(EventTouch* event)
{
    const auto listeners = orderedListeners(TOUCH_ID);
    for (Touch* touch : event->getTouches()) {
        const int id = touch->getID();
        for (EventListener* base : listeners) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->_registered)
                continue;
            event->setCurrentTarget(l->_node);
            auto claim = std::find(l->_claimed.begin(), l->_claimed.end(), id);
            if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
                if (l->_paused || !l->_enabled || !l->onTouchBegan)
                    continue;
                if (!l->onTouchBegan(touch, event))
                    continue;
                l->_claimed.push_back(id);
                if (l->_swallow)
                    break;
                continue;
            }
            if (claim == l->_claimed.end())
                continue;
            switch (event->getEventCode()) {
            case EventTouch::EventCode::MOVED:
                if (l->onTouchMoved)
                    l->onTouchMoved(touch, event);
                break;
            case EventTouch::EventCode::ENDED:
                l->_claimed.erase(std::find(l->_claimed.begin(), l->_claimed.end(), id));
                if (l->onTouchEnded)
                    l->onTouchEnded(touch, event);
                break;
            case EventTouch::EventCode::CANCELLED:
                l->_claimed.erase(std::find(l->_claimed.begin(), l->_claimed.end(), id));
                if (l->onTouchCancelled)
                    l->onTouchCancelled(touch, event);
                break;
            case EventTouch::EventCode::BEGAN:
                break;
            }
            if (l->_swallow)
                break;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData)
{
    EventCustom event(name);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location)
{
    Touch* touch = nullptr;
    auto it = _touches.find(id);
    if (code == EventTouch::EventCode::BEGAN) {
        if (it != _touches.end()) {
            delete it->second;
            _touches.erase(it);
        }
        touch = new Touch(id, location);
        _touches[id] = touch;
    } else {
        if (it == _touches.end())
            return; // a move or end without a start
        touch = it->second;
        touch->moveTo(location);
    }
    EventTouch event(code, {touch});
    dispatchEvent(&event);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        auto done = _touches.find(id);
        if (done != _touches.end() && done->second == touch) {
            delete touch;
            _touches.erase(done);
        }
    }
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode key, bool pressed)
{
    EventKeyboard event(key, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration)
{
    EventAcceleration event(acceleration);
    dispatchEvent(&event);
}

size_t EventDispatcher::customListenerCount(const std::string& name) const
{
    auto it = _byId.find(name);
    if (it == _byId.end())
        return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](EventListener* l) { return l->_registered; }));
}

size_t EventDispatcher::listenerCountForTarget(const Node* node) const
{
    size_t n = 0;
    for (const auto& [id, list] : _byId)
        for (EventListener* l : list)
            if (l->_registered && l->_node == node)
                ++n;
    return n;
}

size_t EventDispatcher::listenerCount() const
{
    size_t n = 0;
    for (const auto& [id, list] : _byId)
        for (EventListener* l : list)
            if (l->_registered)
                ++n;
    return n;
}

} // namespace engine
