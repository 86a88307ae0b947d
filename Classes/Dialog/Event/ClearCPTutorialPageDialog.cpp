#include "Dialog/Event/ClearCPTutorialPageDialog.h"

ClearCPTutorialPageDialog* ClearCPTutorialPageDialog::create()
{
    auto* dialog = new ClearCPTutorialPageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ClearCPTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", static_cast<EResultCode>(0)});
}
