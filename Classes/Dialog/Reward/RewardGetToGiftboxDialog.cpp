/*
 * Builds the notice of one reward that went to the gift box. It stores the three values, then runs
 * the base init, and unlike RewardGetDialog it sends no header refresh of its own.
 */
#include "Dialog/Reward/RewardGetToGiftboxDialog.h"

RewardGetToGiftboxDialog* RewardGetToGiftboxDialog::createWithParamId(int commodityId, int amount, int paramId)
{
    auto* dialog = new RewardGetToGiftboxDialog();
    if (!dialog->initWithParamId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardGetToGiftboxDialog::initWithParamId(int commodityId, int amount, int paramId)
{
    _commodityId = commodityId;
    _amount = amount;
    _paramId = paramId;
    return BaseDialog::init();
}

void RewardGetToGiftboxDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
}
