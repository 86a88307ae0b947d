/*
 * Builds the festival-layout reward list through the inherited initWithCommodityId and supplies
 * its row source.
 */
#include "Dialog/Reward/GardenRewardGetListDialog.h"

#include "Dialog/Reward/GardenRewardListDataSource.h"

GardenRewardGetListDialog* GardenRewardGetListDialog::createWithCommodityId(const std::vector<RewardData*>& rows)
{
    auto* dialog = new GardenRewardGetListDialog();
    if (!dialog->initWithCommodityId(rows)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ListDataSource* GardenRewardGetListDialog::makeDataSource()
{
    // Works on the address of the dialog's own _rows, which must outlive the source.
    return new GardenRewardListDataSource(&_rows);
}
