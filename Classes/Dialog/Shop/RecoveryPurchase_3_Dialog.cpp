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

void RecoveryPurchase_3_Dialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", static_cast<EResultCode>(0)});
}
