#include "Dialog/Shop/PackBoughtDialog.h"

PackBoughtDialog* PackBoughtDialog::createWithPurchaseId(int purchaseId)
{
    auto* dialog = new PackBoughtDialog();
    if (!dialog->initWithPurchaseId(purchaseId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PackBoughtDialog::initWithPurchaseId(int purchaseId)
{
    _purchaseId = purchaseId;
    return BaseDialog::init();
}

void PackBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"otoku_bought_normal", "button_common_ok_1", static_cast<EResultCode>(0)});
}
