/*
 * Creates the point list on top of the reward list dialog, changing the motion, the list part and
 * the data source while the base takes the rewards.
 */
#include "Dialog/BoardGame/SugorokuPointGetListDialog.h"

#include "Dialog/BoardGame/SugorokuPointGetListDataSource.h"

SugorokuPointGetListDialog*
SugorokuPointGetListDialog::createWithRewardDataList(const std::vector<RewardData>& rewards)
{
    auto* dialog = new SugorokuPointGetListDialog();
    if (!dialog->initWithRewardDataList(rewards)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

_ListDataSource* SugorokuPointGetListDialog::makeDataSource()
{
    return new SugorokuPointGetListDataSource();
}
