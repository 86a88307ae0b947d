/*
 * Creates the craft-event notice of one reward: a failed initWithParamId deletes it and returns
 * null, while success leaves it to the autorelease pool.
 */
#include "Dialog/Reward/CraftRewardGetToGiftboxDialog.h"

CraftRewardGetToGiftboxDialog* CraftRewardGetToGiftboxDialog::createWithParamId(int commodityId, int amount,
                                                                              int paramId)
{
    auto* dialog = new CraftRewardGetToGiftboxDialog();
    if (!dialog->initWithParamId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
