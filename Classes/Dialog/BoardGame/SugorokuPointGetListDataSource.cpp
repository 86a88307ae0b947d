/*
 * Fills the point list's cells from the reward list that SugorokuRewardGetListDialog holds
 * statically, one cell for each reward.
 */
#include "Dialog/BoardGame/SugorokuPointGetListDataSource.h"

#include "Core/CommonUtil.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "UI/Player/AnimationPlayer.h"

ssize_t SugorokuPointGetListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(SugorokuRewardGetListDialog::getRewardList().size());
}

void SugorokuPointGetListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // The list is read anew for each cell, so the index is checked against its present size; a
    // cell outside it is left as it is.
    const auto& rewards = SugorokuRewardGetListDialog::getRewardList();
    if (!player || idx < 0 || static_cast<size_t>(idx) >= rewards.size())
        return;
    const RewardData& reward = rewards[static_cast<size_t>(idx)];
    CommonUtil::changeItemIcon(player, "ui_icon_sugoroku_point", reward.getCommodityId(), reward.getParamId(),
                               false, false, false);
    CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward.getAmount(), 4);
}
