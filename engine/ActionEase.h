/*
 * Declares a common base that forwards start, stop and progress to an inner action, and one
 * subclass per curve. A subclass only has to implement ease(), which must be a pure mapping since
 * it is const and is asked again on every update short of the end. Objects come from create(),
 * which fixes the inner action and, where there is one, the rate.
 */
#pragma once
// Easing wrappers: run an inner action with its progress reshaped.

#include "engine/ActionInterval.h"

#include <functional>

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    /// Maps linear progress 0..1 to eased progress.
    [[nodiscard]] virtual float ease(float t) const = 0;

    // Its progress comes from the wrapper's update(), so its own elapsed time does not advance.
    RefPtr<ActionInterval> _inner;
};

/// Slow start: t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
    float _rate = 2.0f;
};

/// Slow end: t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
    float _rate = 2.0f;
};

// Slow at both ends: t^rate squeezed into the first half, then its mirror image.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
    float _rate = 2.0f;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

/// Overshoots the end a little and comes back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// Covers most of the distance early: half of it in the first tenth of the time.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

} // namespace engine
