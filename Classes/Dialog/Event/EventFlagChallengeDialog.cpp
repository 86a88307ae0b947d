#include "Dialog/Event/EventFlagChallengeDialog.h"

EventFlagChallengeDialog* EventFlagChallengeDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventFlagChallengeDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventFlagChallengeDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventFlagChallengeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
