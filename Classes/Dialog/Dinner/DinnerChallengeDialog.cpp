#include "Dialog/Dinner/DinnerChallengeDialog.h"

DinnerChallengeDialog* DinnerChallengeDialog::createWithStageId(int stageId)
{
    auto* dialog = new DinnerChallengeDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DinnerChallengeDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    return BaseDialog::init();
}

void DinnerChallengeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", static_cast<EResultCode>(1)});
}
