#include "Dialog/Event/EventRankingDialog.h"

EventRankingDialog* EventRankingDialog::create()
{
    auto* dialog = new EventRankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
