#include "Dialog/Dinner/DinnerChallengeClearDialog.h"

DinnerChallengeClearDialog* DinnerChallengeClearDialog::createWithStageId(int stageId)
{
    auto* dialog = new DinnerChallengeClearDialog();
    dialog->_stageId = stageId;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DinnerChallengeClearDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_dinner_challenge_clear", "button_common_ok_1", E_RESULT_OK});
}
