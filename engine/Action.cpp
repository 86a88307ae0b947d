#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float TIME_EPSILON = 1e-6f;
}

void Action::startWithTarget(Node* target) { _target = target; }

void Action::stop() { _target = nullptr; }

void Action::update(float /*t*/) {}

bool ActionInterval::initWithDuration(float seconds)
{
    _duration = std::max(0.0f, seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _elapsed = 0.0f;
    _done = false;
    _firstTick = true;
}

float ActionInterval::step(float dt)
{
    if (_done)
        return dt;
    if (_firstTick) {
        _firstTick = false;
        update(0.0f);
    }
    _elapsed += dt;
    if (_elapsed + TIME_EPSILON >= _duration) {
        const float left = std::max(0.0f, _elapsed - _duration);
        _elapsed = _duration;
        _done = true;
        update(1.0f);
        return left;
    }
    update(_duration > 0.0f ? _elapsed / _duration : 1.0f);
    return 0.0f;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::update(float /*t*/)
{
    if (!_done) {
        _done = true;
        execute();
    }
}

float ActionInstant::step(float dt)
{
    update(1.0f);
    return dt;
}

} // namespace engine
