/*
 * Creates the prize picture dialog, deleting it when init fails, and gives it a close button as
 * its single listed button.
 */
#include "Dialog/Shop/RealGoodsPackInfoDialog.h"

RealGoodsPackInfoDialog* RealGoodsPackInfoDialog::create()
{
    auto* dialog = new RealGoodsPackInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RealGoodsPackInfoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
