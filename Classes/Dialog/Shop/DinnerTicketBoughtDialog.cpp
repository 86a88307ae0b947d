/*
 * Fills the notice with the ticket count from the pack's row and announces the new tickets through
 * the event manager while it is being set up.
 */
#include "Dialog/Shop/DinnerTicketBoughtDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

DinnerTicketBoughtDialog* DinnerTicketBoughtDialog::create()
{
    auto* dialog = new DinnerTicketBoughtDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DinnerTicketBoughtDialog::init()
{
    if (!DinnerTicketDialog::init())
        return false;
    const CommodityMast* row = getTicketMast();
    if (!row)
        return false;
    if (AnimationPlayer* layout = getLayoutPlayer())
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), row->number, 4);
    // Comes after both checks, so a failed init sends no event. Each successful init sends one, so
    // create this dialog once per purchase.
    EventManager::dispatch(EventName::EVENT_ADD_DINNER_TICKET);
    return true;
}

void DinnerTicketBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_ticket_bought", "button_common_ok_1", E_RESULT_OK});
}
