#include "Dialog/Shop/PackPurchaseListDialog.h"


PackPurchaseListDialog* PackPurchaseListDialog::create()
{
    auto* dialog = new PackPurchaseListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PackPurchaseListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(1)}});
}
