#include "Dialog/Reward/RewardBagListDialog.h"

namespace {

constexpr int SECOND_DESIGN = 2;

} // namespace

RewardBagListDialog* RewardBagListDialog::createWithRewardBagData(int kind, int stageValue,
                                                                  const std::vector<RewardBagData>& rewards)
{
    auto* dialog = new RewardBagListDialog();
    if (!dialog->initWithRewardBagData(kind, stageValue, rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardBagListDialog::initWithRewardBagData(int kind, int stageValue, const std::vector<RewardBagData>& rewards)
{
    _kind = kind;
    _stageValue = stageValue;
    _rewards = rewards;
    return BaseDialog::init();
}

std::string RewardBagListDialog::getSsaeName()
{
    return _kind == SECOND_DESIGN ? "anm_dlg_rewardbag_be" : "anm_dlg_rewardbag";
}

std::string RewardBagListDialog::getMotionName()
{
    return _kind == SECOND_DESIGN ? "dlg_rewardbag_list_be" : "dlg_rewardbag_list";
}

void RewardBagListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
