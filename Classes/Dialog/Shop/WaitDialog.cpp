/*
 * Runs a countdown driven by the end of an animation rather than by a clock. Entering shows the
 * start number and plays one second's animation; each end event lowers `_second`, redraws the
 * number and replays, until zero closes the dialog. When the animation part is missing, a
 * one-second delayed call takes the place of the end event, so both paths meet in onSecondPlayed.
 */
#include "Dialog/Shop/WaitDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

#include <limits>

namespace {

constexpr const char* TIME_PART = "anm_wait_time";
constexpr const char* LOOP_PART = "anm_wait_loop";

} // namespace

void WaitDialog::showMessageDialog(const ResultCallback& callback)
{
    BaseDialog::openDialog(create(), callback, 0);
}

WaitDialog* WaitDialog::create()
{
    auto* dialog = new WaitDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool WaitDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    _second = START_SECONDS;
    return true;
}

void WaitDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    setSecond(_second);
    if (AnimationPlayer* time = timePlayer()) {
        const std::weak_ptr<bool> alive = getAliveHandle();
        // The player can report its end after the dialog has gone, so the callback tests the
        // handle before using `this`.
        time->setPlayEndCallback([this, alive](ss::Player*) {
            if (!alive.expired())
                onSecondPlayed();
        });
        playSecond(time);
        return;
    }
    // Without its second's animation the countdown still ends: one step a second.
    callFuncAfterDelay(1.0f, [this] { onSecondPlayed(); });
}

void WaitDialog::playSecond(AnimationPlayer* time)
{
    // On its own clock, so that its end is heard whatever the dialog's animation does.
    time->play(0, std::numeric_limits<int>::max(), 1, true);
}

// Null covers a missing part as well as a player with no animation set, since neither would ever
// report an end; callers then fall back to the timed step.
AnimationPlayer* WaitDialog::timePlayer() const
{
    AnimationPlayer* time = _mainPlayer && _mainPlayer->spriteOfPart(TIME_PART) ? _mainPlayer->playerOfPart(TIME_PART)
                                                                                  : nullptr;
    return time && !time->getPlayAnimeName().empty() ? time : nullptr;
}

void WaitDialog::setSecond(int seconds)
{
    if (!_mainPlayer || !_mainPlayer->spriteOfPart(TIME_PART))
        return;
    AnimationPlayer* time = _mainPlayer->playerOfPart(TIME_PART);
    if (time && time->spriteOfPart("num_set_wait"))
        CommonUtil::SetNumberCellCenter(time->playerOfPart("num_set_wait"), seconds, 7);
}

// From 5, the first four calls show 4, 3, 2 and 1 and start another second; the fifth reaches 0,
// starts nothing and closes.
void WaitDialog::onSecondPlayed()
{
    // A step that arrives while the dialog is closing must not count on or close it a second time.
    if (_closing)
        return;
    if (_second > 0) {
        --_second;
        setSecond(_second);
        if (_second > 0) {
            if (_mainPlayer && _mainPlayer->spriteOfPart(LOOP_PART))
                _mainPlayer->playInstanceAnime(LOOP_PART, 1);
            if (AnimationPlayer* time = timePlayer())
                playSecond(time);
            else
                callFuncAfterDelay(1.0f, [this] { onSecondPlayed(); });
            return;
        }
    }
    close(E_RESULT_OK);
}
