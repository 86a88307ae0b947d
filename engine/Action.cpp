/*
 * Turns frame time into action progress. Starting an action binds its node and rearms it; an
 * interval's step() then passes elapsed / duration to update() and ends on exactly 1. An instant
 * does its work in the first update() and leaves the whole dt unused.
 */
#include "engine/Action.h"

#include "engine/SteppedTime.h"

#include <algorithm>

namespace engine {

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
    _elapsed = 0.0;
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
    // With a duration of 0.5 and 0.4 elapsed, a dt of 0.25 applies 1 and returns 0.15.
    if (hasReached(_elapsed, _duration)) {
        const auto left = static_cast<float>(std::max(0.0, _elapsed - _duration));
        _elapsed = _duration;
        _done = true;
        update(1.0f);
        return left;
    }
    update(_duration > 0.0f ? static_cast<float>(_elapsed / _duration) : 1.0f);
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
        // Set before execute(), so an update() made from within it does not run it twice.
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
