#include "Dialog/Shop/PomukatuListDialog.h"


PomukatuListDialog* PomukatuListDialog::create()
{
    auto* dialog = new PomukatuListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomukatuListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close2_1", static_cast<EResultCode>(1)}});
}
