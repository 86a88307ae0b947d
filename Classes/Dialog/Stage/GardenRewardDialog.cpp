/*
 * Stores the reward, runs the base init and fills the layout through the inherited showReward,
 * which reads commodity and amount from the fields.
 */
#include "Dialog/Stage/GardenRewardDialog.h"

GardenRewardDialog* GardenRewardDialog::createWithCommodityId(int commodityId, int amount, int paramId)
{
    auto* dialog = new GardenRewardDialog();
    if (!dialog->initWithCommodityId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GardenRewardDialog::initWithCommodityId(int commodityId, int amount, int paramId)
{
    _commodityId = commodityId;
    _amount = amount;
    _paramId = paramId;
    // Skips the parent's initWithCommodityId, which would draw the icon with parameter 0.
    if (!NoTutorialBaseDialog::init())
        return false;
    showReward(paramId);
    return true;
}
