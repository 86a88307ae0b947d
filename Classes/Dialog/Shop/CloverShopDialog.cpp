#include "Dialog/Shop/CloverShopDialog.h"

CloverShopDialog* CloverShopDialog::create()
{
    auto* dialog = new CloverShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(0)}});
}
