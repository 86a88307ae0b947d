#include "Dialog/Reward/RewardBagListDialog.h"

RewardBagListDialog* RewardBagListDialog::createWithRewardBagData(int eventType, int stageNumber, const std::vector<RewardBagData>& rewards)
{
    auto* dialog = new RewardBagListDialog();
    if (!dialog->initWithRewardBagData(eventType, stageNumber, rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardBagListDialog::initWithRewardBagData(int eventType, int stageNumber, const std::vector<RewardBagData>& rewards)
{
    _eventType = eventType;
    _stageNumber = stageNumber;
    _rewards = rewards;
    return BaseDialog::init();
}

void RewardBagListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
