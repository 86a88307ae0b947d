#include "Dialog/Event/MissionEventDialog.h"

MissionEventDialog* MissionEventDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new MissionEventDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool MissionEventDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void MissionEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
