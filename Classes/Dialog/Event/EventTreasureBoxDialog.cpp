#include "Dialog/Event/EventTreasureBoxDialog.h"

EventTreasureBoxDialog* EventTreasureBoxDialog::createWithTreasureId(const std::string& eventId, int stageId)
{
    auto* dialog = new EventTreasureBoxDialog();
    if (!dialog->initWithTreasureId(eventId, stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventTreasureBoxDialog::initWithTreasureId(const std::string& eventId, int stageId)
{
    _eventId = eventId;
    _stageId = stageId;
    return BaseDialog::init();
}

void EventTreasureBoxDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
