/*
 * Sets up the refusal notice, whose single OK button closes it; the texts come from the layout, so
 * no commodity row is read.
 */
#include "Dialog/Shop/DinnerTicketBuyErrorDialog.h"

DinnerTicketBuyErrorDialog* DinnerTicketBuyErrorDialog::create()
{
    auto* dialog = new DinnerTicketBuyErrorDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DinnerTicketBuyErrorDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_ticket_error", "button_common_ok_1", E_RESULT_OK});
}
