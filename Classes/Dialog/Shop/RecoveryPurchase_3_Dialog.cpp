/*
 * Creates the notice and adds the inquiry link after the base init, because the link's button is
 * found through the main player; its close button reports OK despite the failure.
 */
#include "Dialog/Shop/RecoveryPurchase_3_Dialog.h"

RecoveryPurchase_3_Dialog* RecoveryPurchase_3_Dialog::create()
{
    auto* dialog = new RecoveryPurchase_3_Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RecoveryPurchase_3_Dialog::init()
{
    if (!RecoveryPurchaseBaseDialog::init())
        return false;
    makeInquiryButton();
    return true;
}

void RecoveryPurchase_3_Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
