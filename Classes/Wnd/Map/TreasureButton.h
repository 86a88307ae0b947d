#pragma once
// One reward object on the event map (a treasure box, a reward bag or the
// great-flag box): its player, the state it shows and what a tap does. Not a
// node: the event map window keeps the objects under their reward box ids and
// deletes them with itself. Main thread only.

#include "engine/RefPtr.h"

#include <functional>

class AnimationPlayer;

class TreasureButton
{
  public:
    /// The states a reward object shows (the same numbers for every kind).
    enum EState : int {
        STATE_LOCKED = 0,
        /// A box unlocking; the flag box's challenge not yet achieved.
        STATE_UNLOCK = 1,
        STATE_SHORT = 2,
        STATE_READY = 3,
        STATE_OPENED = 4,
        STATE_END = 5,
    };
    using Completion = std::function<void()>;
    /// Shows the object in a state; a non-empty completion runs at the end of that animation.
    using StateAnimator = std::function<void(int state, const Completion& completion)>;
    using StateGetter = std::function<int()>;
    using TapHandler = std::function<void()>;

    TreasureButton();
    TreasureButton(const TreasureButton&) = delete;
    TreasureButton& operator=(const TreasureButton&) = delete;

    /// The object's player (retained while held), or null.
    [[nodiscard]] virtual AnimationPlayer* getPlayer() const { return _player.get(); }
    virtual void setPlayer(AnimationPlayer* player);
    [[nodiscard]] virtual int getTreasureId() const { return _treasureId; }
    virtual void setTreasureId(int id) { _treasureId = id; }
    virtual ~TreasureButton();

    /// The state the object is in now (5 without a getter).
    [[nodiscard]] int getState() const { return stateGetter ? stateGetter() : STATE_END; }
    /// Shows a state; without an animator the completion runs at once.
    void animate(int state, const Completion& completion) const;
    /// Shows the current state.
    void animateCurrent(const Completion& completion) const { animate(getState(), completion); }

    StateAnimator stateAnimator;
    StateGetter stateGetter;
    TapHandler tapHandler;

  private:
    engine::RefPtr<AnimationPlayer> _player;
    int _treasureId = 0;
};
