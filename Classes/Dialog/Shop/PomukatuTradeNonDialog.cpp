/*
 * Builds the notice for a player short of tickets: after the shared base init it writes two
 * numbers into the layout's nested player, the tickets held and the price passed in.
 */
#include "Dialog/Shop/PomukatuTradeNonDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

PomukatuTradeNonDialog* PomukatuTradeNonDialog::createWithTicketCost(int ticketCost)
{
    auto* dialog = new PomukatuTradeNonDialog();
    if (!dialog->initWithTicketCost(ticketCost)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomukatuTradeNonDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_pomukatu_trade_non", "button_common_ok_1", E_RESULT_OK});
}

bool PomukatuTradeNonDialog::initWithTicketCost(int ticketCost)
{
    if (!PomukatuTradeDialog::init())
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return true;
    // The held count is read once, here, so it does not follow later changes. Without player data
    // it shows 0, and without a layout neither number is written but init still succeeds.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (layout->spriteOfPart("num_set_right_num_5digit_2"))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_5digit_2"), me ? me->getTicketCount() : 0,
                                       4);
    if (layout->spriteOfPart("num_set_right_num_5digit_1"))
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_5digit_1"), ticketCost, 4);
    return true;
}
