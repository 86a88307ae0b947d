#include "Dialog/Shop/WaitDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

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
    AnimationPlayer* time = _mainPlayer && _mainPlayer->spriteOfPart(TIME_PART) ? _mainPlayer->playerOfPart(TIME_PART)
                                                                                  : nullptr;
    if (!time) {
        // Without its second's animation the countdown still ends: one step a second.
        callFuncAfterDelay(1.0f, [this] { onSecondPlayed(); });
        return;
    }
    time->setPlayEndCallback([this](ss::Player*) { onSecondPlayed(); });
    time->play(1);
}

void WaitDialog::setSecond(int seconds)
{
    if (!_mainPlayer || !_mainPlayer->spriteOfPart(TIME_PART))
        return;
    AnimationPlayer* time = _mainPlayer->playerOfPart(TIME_PART);
    if (time && time->spriteOfPart("num_set_wait"))
        CommonUtil::SetNumberCellCenter(time->playerOfPart("num_set_wait"), seconds, 7);
}

void WaitDialog::onSecondPlayed()
{
    if (_closing)
        return;
    if (_second > 0) {
        --_second;
        setSecond(_second);
        if (_second > 0) {
            AnimationPlayer* time =
                _mainPlayer && _mainPlayer->spriteOfPart(TIME_PART) ? _mainPlayer->playerOfPart(TIME_PART) : nullptr;
            if (_mainPlayer && _mainPlayer->spriteOfPart(LOOP_PART))
                _mainPlayer->playInstanceAnime(LOOP_PART, 1);
            if (time)
                time->play(1);
            else
                callFuncAfterDelay(1.0f, [this] { onSecondPlayed(); });
            return;
        }
    }
    close(E_RESULT_OK);
}
