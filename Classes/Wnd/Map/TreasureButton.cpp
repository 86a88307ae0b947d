/*
 * Retains a reward object's player and passes each requested state to the installed animator,
 * which then has the duty of running the completion.
 */
#include "Wnd/Map/TreasureButton.h"

#include "UI/Player/AnimationPlayer.h"

TreasureButton::TreasureButton() = default;

TreasureButton::~TreasureButton() = default;

void TreasureButton::setPlayer(AnimationPlayer* player)
{
    _player = engine::RefPtr<AnimationPlayer>(player);
}

void TreasureButton::animate(int state, const Completion& completion) const
{
    if (stateAnimator) {
        stateAnimator(state, completion);
        return;
    }
    if (completion)
        completion();
}
