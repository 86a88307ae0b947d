#pragma once
// Actions that happen at once.

#include "engine/Action.h"
#include "engine/Types.h"

#include <functional>

namespace engine {

/// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void execute() override;

private:
    std::function<void()> _fn;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};

/// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void execute() override;
};

/// Sets the target's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void execute() override;

private:
    Vec2 _position;
};

} // namespace engine
