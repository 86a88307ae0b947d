#pragma once
// Actions: changes of a node over time, driven by the scheduler's dt.
//
// An action runs on one target node. step(dt) advances it and returns the
// time left over once it finishes, so a sequence hands that time to its next
// action within the same frame: a call after a 0.5 s delay runs in the frame
// that crosses 0.5 s, never a frame later.

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// Binds the action to its target and resets it to its start.
    virtual void startWithTarget(Node* target);
    /// Called when the action ends or is removed.
    virtual void stop();
    /// Advances by `dt` seconds; returns the seconds not used once done (0 while running).
    virtual float step(float dt) = 0;
    /// Applies progress `t` in 0..1.
    virtual void update(float t);
    [[nodiscard]] virtual bool isDone() const = 0;

    [[nodiscard]] Node* getTarget() const { return _target; }
    [[nodiscard]] int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

/// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return _duration; }

protected:
    float _duration = 0.0f;
};

/// An action spread over its duration: update() sees elapsed / duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    [[nodiscard]] bool isDone() const override { return _done; }
    [[nodiscard]] float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    bool initWithDuration(float seconds);

    double _elapsed = 0.0; // a sum of many float steps: kept wide so long waits end on time
    bool _done = false;
    bool _firstTick = true;
};

/// An action that happens at once, in the step it starts.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    /// Runs execute() the first time it is reached.
    void update(float t) override;
    [[nodiscard]] bool isDone() const override { return _done; }
    /// What the action does; called once.
    virtual void execute() = 0;

private:
    bool _done = false;
};

} // namespace engine
