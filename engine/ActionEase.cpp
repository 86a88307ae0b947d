/*
 * Bends the progress of an inner action along a curve. The wrapper takes over the inner action's
 * duration and keeps the clock through ActionInterval::step(); the inner action is started,
 * updated and stopped here, but its own step() is not called. Each class supplies only a curve,
 * and update() sends the curve's value on.
 */
#include "engine/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

template <typename T>
T* make()
{
    auto* ease = new T();
    ease->autorelease();
    return ease;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    // A null action is accepted: the duration is then 0, and start, update and stop pass nothing
    // on.
    _inner = action;
    return initWithDuration(action ? action->getDuration() : 0.0f);
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (_inner)
        _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (_inner)
        _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The end is sent as exactly 1, bypassing the curve, so rounding in pow or sin cannot leave
    // the inner action just short of its final value.
    if (_inner)
        _inner->update(t >= 1.0f ? 1.0f : ease(t));
}

#define POMU_EASE_CREATE_RATE(Class)                                                                        \
    Class* Class::create(ActionInterval* action, float rate)                                                \
    {                                                                                                       \
        auto* e = make<Class>();                                                                      \
        e->initWithAction(action);                                                                          \
        e->_rate = rate;                                                                                    \
        return e;                                                                                           \
    }
#define POMU_EASE_CREATE(Class)                                                                             \
    Class* Class::create(ActionInterval* action)                                                            \
    {                                                                                                       \
        auto* e = make<Class>();                                                                      \
        e->initWithAction(action);                                                                          \
        return e;                                                                                           \
    }

POMU_EASE_CREATE_RATE(EaseIn)
POMU_EASE_CREATE_RATE(EaseOut)
POMU_EASE_CREATE_RATE(EaseInOut)
POMU_EASE_CREATE(EaseSineIn)
POMU_EASE_CREATE(EaseSineOut)
POMU_EASE_CREATE(EaseSineInOut)
POMU_EASE_CREATE(EaseBackOut)
POMU_EASE_CREATE(EaseExponentialOut)

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

// Each half covers half the range, the second mirroring the first: at rate 2, 0.25 gives 0.125 and
// 0.75 gives 0.875.
float EaseInOut::ease(float t) const
{
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(t, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, _rate);
}

float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * PI / 2.0f); }

float EaseSineOut::ease(float t) const { return std::sin(t * PI / 2.0f); }

float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(PI * t) - 1.0f); }

float EaseBackOut::ease(float t) const
{
    const float overshoot = 1.70158f;
    // Shifted so that the end is t = 0, where the cubic term vanishes and the result is 1. The
    // curve starts at 0 and peaks near 1.1 at about 0.58 of the way.
    t -= 1.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}

// The bare formula gives only about 0.999 at t = 1, hence the separate case. At 0.1 it is already
// halfway.
float EaseExponentialOut::ease(float t) const { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

} // namespace engine
