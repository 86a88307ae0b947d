#include "Dialog/Shop/PackNewsDialog.h"

PackNewsDialog* PackNewsDialog::createWithPackSaleId(const std::string& packSaleId, bool fromButton)
{
    auto* dialog = new PackNewsDialog();
    if (!dialog->initWithPackSaleId(packSaleId, fromButton)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PackNewsDialog::initWithPackSaleId(const std::string& packSaleId, bool fromButton)
{
    _packSaleId = packSaleId;
    _fromButton = fromButton;
    return BaseDialog::init();
}

void PackNewsDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
