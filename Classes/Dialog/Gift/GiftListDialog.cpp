#include "Dialog/Gift/GiftListDialog.h"


GiftListDialog* GiftListDialog::create()
{
    auto* dialog = new GiftListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GiftListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(0)}});
}
