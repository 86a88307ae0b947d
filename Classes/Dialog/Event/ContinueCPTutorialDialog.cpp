#include "Dialog/Event/ContinueCPTutorialDialog.h"

ContinueCPTutorialDialog* ContinueCPTutorialDialog::create()
{
    auto* dialog = new ContinueCPTutorialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ContinueCPTutorialDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
