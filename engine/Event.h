#pragma once
// The events the dispatcher delivers: touches, keys, acceleration and custom events.

#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EventDispatcher;
class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    [[nodiscard]] Type getType() const { return _type; }
    /// Later listeners of this dispatch do not see the event.
    void stopPropagation() { _stopped = true; }
    [[nodiscard]] bool isStopped() const { return _stopped; }
    /// The node of the scene-graph listener being called, or null.
    [[nodiscard]] Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

/// One finger on the screen, in world (design) coordinates.
class Touch {
public:
    Touch(int id, const Vec2& location) : _id(id), _start(location), _previous(location), _location(location) {}

    [[nodiscard]] int getID() const { return _id; }
    [[nodiscard]] Vec2 getLocation() const { return _location; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return _previous; }
    [[nodiscard]] Vec2 getStartLocation() const { return _start; }
    [[nodiscard]] Vec2 getDelta() const { return _location - _previous; }
    void moveTo(const Vec2& location)
    {
        _previous = _location;
        _location = location;
    }

private:
    friend class EventDispatcher;

    int _id;
    // Set by the dispatcher: tells this touch from earlier and later ones with the same id.
    uint64_t _serial = 0;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), _code(code), _touches(std::move(touches)) {}

    [[nodiscard]] EventCode getEventCode() const { return _code; }
    [[nodiscard]] const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
public:
    enum class KeyCode { KEY_NONE, KEY_BACK, KEY_ESCAPE, KEY_ENTER, KEY_SPACE, KEY_MENU };

    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), _key(key), _pressed(pressed) {}

    [[nodiscard]] KeyCode getKeyCode() const { return _key; }
    [[nodiscard]] bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

/// One accelerometer sample, in g.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), _acc(acc) {}
    [[nodiscard]] const Acceleration& getAcceleration() const { return _acc; }

private:
    Acceleration _acc;
};

/// An event by name with an optional payload the sender owns for the dispatch.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}

    [[nodiscard]] const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    [[nodiscard]] void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData = nullptr;
};

} // namespace engine
