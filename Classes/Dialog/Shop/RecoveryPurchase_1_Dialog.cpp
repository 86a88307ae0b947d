/*
 * Creates the notice and wires its help button once the base init has succeeded, since
 * makeInquiryButton reaches that button through the main player; closing reports OK, not cancel.
 */
#include "Dialog/Shop/RecoveryPurchase_1_Dialog.h"

RecoveryPurchase_1_Dialog* RecoveryPurchase_1_Dialog::create()
{
    auto* dialog = new RecoveryPurchase_1_Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RecoveryPurchase_1_Dialog::init()
{
    if (!RecoveryPurchaseBaseDialog::init())
        return false;
    makeInquiryButton();
    return true;
}

void RecoveryPurchase_1_Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
