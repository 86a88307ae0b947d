/*
 * Creates the notes dialog, deleting it when init fails and autoreleasing it otherwise, and lists
 * its two buttons with the result each closes with.
 */
#include "Dialog/Shop/RealGoodsBeforeBuyingDialog.h"

RealGoodsBeforeBuyingDialog* RealGoodsBeforeBuyingDialog::create()
{
    auto* dialog = new RealGoodsBeforeBuyingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RealGoodsBeforeBuyingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
