/*
 * Actions that take time come in two kinds here: composites that drive other actions, and plain
 * ones that change a property of a node. Each is made by a static create that is given no node.
 * ActionManager::addAction hands over the node through startWithTarget before the first step, so
 * anything that depends on the node's present state can be read only then. The manager calls
 * stop() when an action is done or removed, which may be before its first step. Several classes
 * inherit update and replace only the start, so parent and child must agree on the protected
 * fields.
 */
#pragma once
// Actions spread over time: waits, compositions, moves, scales, fades, turns, tints.

#include "engine/Action.h"
#include "engine/RefPtr.h"
#include "engine/Types.h"

#include <vector>

namespace engine {

/// Does nothing for a while.
class DelayTime : public ActionInterval {
public:
    /// `seconds` may be 0: a sequence then moves on in the same step.
    static DelayTime* create(float seconds);
};

/// Runs actions one after the other.
class Sequence : public ActionInterval {
public:
    /// Null entries are skipped, so the conventional trailing nullptr is accepted.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The casts give every argument one element type, since a braced list cannot mix, say,
    // MoveTo*, FadeOut* and nullptr. The list keeps the argument order: create(move, fade,
    // nullptr) passes {move, fade, nullptr} to the vector overload.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Owning references keep the child actions alive as long as the sequence holds them.
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<float> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

/// Runs actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    // Elements of vector<bool> are packed bits, so they can be read and assigned but not bound to
    // a bool&.
    std::vector<bool> _finished;
};

/// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times = 1;
    unsigned int _run = 0;
};

/// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    // RepeatForever derives straight from Action and is no ActionInterval, so one cannot be
    // wrapped in another.
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    // ActionManager::update retires an action once isDone() is true, so this one ends only by
    // being removed.
    [[nodiscard]] bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> _inner;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    Vec2 _start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    // The distance is unknown until the start: for an end at x = 50, a node at 10 has to move +40
    // and a node at 60 has to move -10.
    Vec2 _end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 1.0f, _endY = 1.0f;
    float _startX = 1.0f, _startY = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale);
    static ScaleBy* create(float seconds, float scaleX, float scaleY);
    // Only the start differs from ScaleTo; the inherited update runs on the fields that this
    // method leaves behind.
    void startWithTarget(Node* target) override;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Differences need a wider signed type: fading from 255 to 0 is a change of -255, which a
    // uint8_t cannot hold.
    uint8_t _to = 255;
    uint8_t _from = 255;
};

// Adds no state or behaviour beyond create, so a change to FadeTo's start or update also changes
// this class and FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _delta = 0.0f;
    float _start = 0.0f;
};

/// Turns to an angle the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;

private:
    // Kept apart from the inherited _delta because the turn depends on the angle at the start:
    // from 350 to 10 the short way is +20, not -340.
    float _to = 0.0f;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

} // namespace engine
