#include "Dialog/Shop/WaitDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/RefPtr.h"

namespace {
constexpr const char* TIME_PART = "anm_wait_time";
constexpr const char* LOOP_PART = "anm_wait_loop";
constexpr int NUMBER_TYPE = 7;
} // namespace

void WaitDialog::showMessageDialog(const ResultCallback& callback)
{
    WaitDialog* dialog = create();
    if (!dialog) {
        // The caller waits for the countdown's end; it ends at once.
        if (callback)
            callback(E_RESULT_OK);
        return;
    }
    BaseDialog::openDialog(
        dialog,
        [callback](EResultCode code) {
            if (callback)
                callback(code);
        },
        0);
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
    if (!_mainPlayer)
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    _mainPlayer->setInstanceAnimePlayEndCallback(TIME_PART, [this, alive](ss::Player*) {
        if (!alive.expired())
            onSecondPlayed();
    });
}

void WaitDialog::setSecond(int seconds)
{
    AnimationPlayer* time = _mainPlayer ? _mainPlayer->playerOfPart(TIME_PART) : nullptr;
    if (!time)
        return;
    CommonUtil::SetNumberCellCenter(time->playerOfPart("num_set_wait"), seconds, NUMBER_TYPE);
}

void WaitDialog::onSecondPlayed()
{
    if (isClosing())
        return;
    if (_second > 0) {
        --_second;
        setSecond(_second);
        if (_mainPlayer) {
            _mainPlayer->playInstanceAnime(LOOP_PART, 1);
            _mainPlayer->playInstanceAnime(TIME_PART, 1);
        }
        if (_second > 0)
            return;
    }
    close(E_RESULT_OK);
}
