#include "Dialog/Mission/OtomoMissionListDialog.h"


OtomoMissionListDialog* OtomoMissionListDialog::create()
{
    auto* dialog = new OtomoMissionListDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void OtomoMissionListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_close", static_cast<EResultCode>(0)}});
}
