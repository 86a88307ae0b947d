#include "Dialog/Event/EventDrumPartyRankingDialog.h"

EventDrumPartyRankingDialog* EventDrumPartyRankingDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventDrumPartyRankingDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventDrumPartyRankingDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    return BaseDialog::init();
}

void EventDrumPartyRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
