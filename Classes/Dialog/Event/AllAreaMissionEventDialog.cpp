#include "Dialog/Event/AllAreaMissionEventDialog.h"

AllAreaMissionEventDialog* AllAreaMissionEventDialog::createWithEventId(const std::string& eventId, int eventType)
{
    auto* dialog = new AllAreaMissionEventDialog();
    if (!dialog->initWithEventId(eventId, eventType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool AllAreaMissionEventDialog::initWithEventId(const std::string& eventId, int eventType)
{
    _eventId = eventId;
    _eventType = eventType;
    return BaseDialog::init();
}

void AllAreaMissionEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
