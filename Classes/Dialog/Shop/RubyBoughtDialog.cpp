#include "Dialog/Shop/RubyBoughtDialog.h"

RubyBoughtDialog* RubyBoughtDialog::createWithPurchaseId(int purchaseId)
{
    auto* dialog = new RubyBoughtDialog();
    if (!dialog->initWithPurchaseId(purchaseId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RubyBoughtDialog::initWithPurchaseId(int purchaseId)
{
    _purchaseId = purchaseId;
    return BaseDialog::init();
}

void RubyBoughtDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_ruby_mini_dlg_ruby_boug_1", "button_common_ok_1", static_cast<EResultCode>(0)});
}
