#include "Dialog/Event/GogoPomuRewardDialog.h"

GogoPomuRewardDialog* GogoPomuRewardDialog::create()
{
    auto* dialog = new GogoPomuRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GogoPomuRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", static_cast<EResultCode>(0)});
}
