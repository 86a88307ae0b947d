#include "Dialog/Event/EventCollabDialog.h"

EventCollabDialog* EventCollabDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventCollabDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventCollabDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventCollabDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
