#include "Dialog/Shop/CoinShopDialog.h"

CoinShopDialog* CoinShopDialog::create()
{
    auto* dialog = new CoinShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CoinShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(1)}});
}
