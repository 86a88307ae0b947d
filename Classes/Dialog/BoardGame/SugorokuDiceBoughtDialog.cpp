/*
 * Shows how many dice were bought and announces the gain through EventManager. The event goes out
 * while the dialog is being created, not when it closes, so its listeners run before the caller
 * has the dialog.
 */
#include "Dialog/BoardGame/SugorokuDiceBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_dice_bought";
}

SugorokuDiceBoughtDialog* SugorokuDiceBoughtDialog::createWithRateId(int rate)
{
    auto* dialog = new SugorokuDiceBoughtDialog();
    if (!dialog->initWithRateId(rate)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuDiceBoughtDialog::initWithRateId(int rate)
{
    _rate = rate;
    if (!SugorokuShopBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = settingPlayer(LAYOUT))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), rate, 4);
    // Dispatched only after the base init succeeded, but even when the layout part is missing.
    EventManager::dispatch(EventName::EVENT_PLAY_GET_DICE);
    return true;
}
