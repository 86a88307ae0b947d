#include "Dialog/Event/EventAreaMissionDialog.h"

EventAreaMissionDialog* EventAreaMissionDialog::createWithEventId(const std::string& eventId, int eventType)
{
    auto* dialog = new EventAreaMissionDialog();
    if (!dialog->initWithEventId(eventId, eventType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventAreaMissionDialog::initWithEventId(const std::string& eventId, int eventType)
{
    _eventId = eventId;
    _eventType = eventType;
    return BaseDialog::init();
}

void EventAreaMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
