#include "Dialog/Event/EventDrumPartyContinueDialog.h"

EventDrumPartyContinueDialog* EventDrumPartyContinueDialog::createWithStageId(int stageId)
{
    auto* dialog = new EventDrumPartyContinueDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventDrumPartyContinueDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    return BaseDialog::init();
}

void EventDrumPartyContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_dramparty_retry", "button_num_ruby_change_2_1", static_cast<EResultCode>(0)});
    settings.push_back({"dlg_dramparty_retry", "button_common_cancel_1", static_cast<EResultCode>(1)});
}
