#include "Dialog/Reward/RewardBagGetListDialog.h"

RewardBagGetListDialog*
RewardBagGetListDialog::createWithRewardBagData(const std::vector<RewardBagData>& rewards)
{
    auto* dialog = new RewardBagGetListDialog();
    if (!dialog->initWithRewardBagData(rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardBagGetListDialog::initWithRewardBagData(const std::vector<RewardBagData>& rewards)
{
    _rewards = rewards;
    return BaseDialog::init();
}

void RewardBagGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
