#include "Dialog/Tutorial/GimmickTutorialIndexDialog.h"

GimmickTutorialIndexDialog* GimmickTutorialIndexDialog::create()
{
    auto* dialog = new GimmickTutorialIndexDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GimmickTutorialIndexDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
