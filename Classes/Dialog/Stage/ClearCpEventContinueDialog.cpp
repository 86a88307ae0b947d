#include "Dialog/Stage/ClearCpEventContinueDialog.h"

ClearCpEventContinueDialog* ClearCpEventContinueDialog::createWithStageId(int stageId)
{
    auto* dialog = new ClearCpEventContinueDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ClearCpEventContinueDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    return BaseDialog::init();
}

void ClearCpEventContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_clearcp_con", "button_num_ruby_change_2_1", static_cast<EResultCode>(0)});
    settings.push_back({"dlg_clearcp_con", "button_common_cancel_1", static_cast<EResultCode>(1)});
}
