#include "Dialog/Friend/FriendStageDialog.h"

FriendStageDialog* FriendStageDialog::createWithStageId(int stageId)
{
    auto* dialog = new FriendStageDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FriendStageDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    return init();
}

void FriendStageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
