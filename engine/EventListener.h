#pragma once
// Listeners registered with the event dispatcher.

#include "engine/Event.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION, CUSTOM };

    [[nodiscard]] Type getType() const { return _type; }
    /// The custom event name, or a fixed id per listener kind.
    [[nodiscard]] const std::string& getListenerID() const { return _listenerID; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    [[nodiscard]] bool isPaused() const { return _paused; }
    [[nodiscard]] bool isRegistered() const { return _registered; }
    [[nodiscard]] Node* getAssociatedNode() const { return _node; }
    [[nodiscard]] int getFixedPriority() const { return _fixedPriority; }

protected:
    EventListener(Type type, std::string id) : _type(type), _listenerID(std::move(id)) {}

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false; // as callers see it: from add until remove
    bool _listed = false;     // holds an entry (and a retain) in the dispatcher's lists
    bool _pending = false;    // added during a dispatch: queued (with a retain) until it ends
    bool _stale = false;      // its entry is to be dropped when the dispatch under way ends
    std::list<EventListener*>::iterator _entry; // valid while listed
    Node* _node = nullptr;
    int _fixedPriority = 0;
    uint64_t _order = 0;
};

/// Touches one at a time: a listener that returns true from onTouchBegan
/// receives that touch's moves and then exactly one end or cancel; with
/// swallowing on, nobody after it does.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return _swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "__touch_one_by_one") {}

    bool _swallow = false;
    std::vector<uint64_t> _claimed; // serials of the touches it began and has not yet heard end
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, "__keyboard") {}
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> fn);

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

private:
    EventListenerAcceleration() : EventListener(Type::ACCELERATION, "__acceleration") {}
};

class EventListenerCustom : public EventListener {
public:
    /// `once`: the listener removes itself after its first call.
    static EventListenerCustom* create(const std::string& name, std::function<void(EventCustom*)> fn,
                                       bool once = false);

    [[nodiscard]] bool isOnce() const { return _once; }

    std::function<void(EventCustom*)> onEvent;

private:
    explicit EventListenerCustom(const std::string& name) : EventListener(Type::CUSTOM, name) {}
    bool _once = false;
};

} // namespace engine
