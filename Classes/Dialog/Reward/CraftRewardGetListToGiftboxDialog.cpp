/*
 * Builds the craft-event reward list through the inherited initWithCommodityId and supplies its
 * rows from the gift-box data source.
 */
#include "Dialog/Reward/CraftRewardGetListToGiftboxDialog.h"

#include "Dialog/Reward/RewardGetListToGiftboxDataSource.h"

CraftRewardGetListToGiftboxDialog*
CraftRewardGetListToGiftboxDialog::createWithCommodityId(const std::vector<RewardData*>& rows)
{
    auto* dialog = new CraftRewardGetListToGiftboxDialog();
    if (!dialog->initWithCommodityId(rows)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ListDataSource* CraftRewardGetListToGiftboxDialog::makeDataSource()
{
    // The source receives the address of the dialog's own _rows, so it depends on the dialog
    // staying alive.
    return new RewardGetListToGiftboxDataSource(&_rows);
}
