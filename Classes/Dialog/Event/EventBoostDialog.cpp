#include "Dialog/Event/EventBoostDialog.h"

EventBoostDialog* EventBoostDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventBoostDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventBoostDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventBoostDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2", static_cast<EResultCode>(0)});
}
