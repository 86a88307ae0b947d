#include "Dialog/Event/EventFlagChallengeMissionDialog.h"

EventFlagChallengeMissionDialog* EventFlagChallengeMissionDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventFlagChallengeMissionDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventFlagChallengeMissionDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventFlagChallengeMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
