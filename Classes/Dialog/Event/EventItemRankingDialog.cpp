#include "Dialog/Event/EventItemRankingDialog.h"

EventItemRankingDialog* EventItemRankingDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventItemRankingDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventItemRankingDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventItemRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
