#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"

RecoveryPurchase_2_Dialog* RecoveryPurchase_2_Dialog::create()
{
    auto* dialog = new RecoveryPurchase_2_Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RecoveryPurchase_2_Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_purchase_purchase_2", "button_common_ok_1", static_cast<EResultCode>(0)});
}
