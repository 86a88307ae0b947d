/*
 * Shows the coins of the bought rate and announces the gain by an event. The event is sent from
 * init, so creating this dialog already triggers it; create it only after a purchase has
 * succeeded.
 */
#include "Dialog/Shop/CoinBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Master/CoinRateMast.h"
#include "UI/Player/AnimationPlayer.h"

CoinBoughtDialog* CoinBoughtDialog::createWithMast(const CoinRateMast* rate)
{
    auto* dialog = new CoinBoughtDialog();
    if (!dialog->initWithMast(rate)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CoinBoughtDialog::initWithMast(const CoinRateMast* rate)
{
    if (!rate || !CoinBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = partPlayer("dlg_coin_bought"))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_6digit_1"), rate->coin, 4);
    // Sent only after the rate and the base init have passed, so a failed creation announces
    // nothing. A missing layout does not stop it.
    EventManager::dispatch(EventName::EVENT_PLAY_GET_COIN);
    return true;
}

void CoinBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_coin_bought", "button_common_ok_1", E_RESULT_OK});
}
