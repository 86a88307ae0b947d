#include "Dialog/Shop/PackNewsDialog.h"

#include "App/GameManager.h"
#include "Data/PurchaseProductInfo.h"

#include "engine/UserDefault.h"

#include <cstdlib>

PackNewsDialog* PackNewsDialog::createWithPackSaleId(const std::string& packSaleId, bool fromButton)
{
    if (!PurchaseProductInfo::getInstance()->getPackSaleData(packSaleId))
        return nullptr;
    auto* dialog = new PackNewsDialog();
    dialog->_packSaleId = packSaleId;
    dialog->_fromButton = fromButton;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PackNewsDialog::isNotDisplay(const std::string& packSaleId)
{
    if (packSaleId.empty())
        return false;
    const std::string mark = engine::UserDefault::getInstance()->getStringForKey(packSaleId.c_str(), "0");
    const long long until = std::strtoll(mark.c_str(), nullptr, 10);
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000 < until;
}

void PackNewsDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_pack_news", "button_common_close", E_RESULT_CANCEL});
}
