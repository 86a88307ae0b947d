/*
 * Builds the notice of a single received reward from its commodity, amount and parameter. The
 * values are stored before the base init, and the header refreshes go out only once that init has
 * succeeded.
 */
#include "Dialog/Reward/RewardGetDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

RewardGetDialog* RewardGetDialog::createWithParamId(int commodityId, int amount, int paramId)
{
    auto* dialog = new RewardGetDialog();
    if (!dialog->initWithParamId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RewardGetDialog* RewardGetDialog::createWithCommodityId(int commodityId, int amount)
{
    return createWithParamId(commodityId, amount, -1);
}

bool RewardGetDialog::initWithParamId(int commodityId, int amount, int paramId)
{
    _commodityId = commodityId;
    _amount = amount;
    _paramId = paramId;
    if (!BaseDialog::init())
        return false;
    // Both events are sent whatever the commodity is, so a notice of another reward refreshes
    // coins and rubies too.
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    return true;
}

void RewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
}
