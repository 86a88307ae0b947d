/*
 * Fills the reward row from the result the dialog holds, with the icon chosen by commodity and
 * parameter id; the row index is ignored because there is only one row.
 */
#include "Dialog/Dojo/DojoGetRewardDataSource.h"

#include "Core/CommonUtil.h"
#include "Dialog/Dojo/DojoGetRewardDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int NUMBER_AMOUNT = 4;

} // namespace

void DojoGetRewardDataSource::playerSetting(AnimationPlayer* player, ssize_t /*idx*/)
{
    if (!player || !_dialog)
        return;
    const RewardData& reward = _dialog->getResult().reward;
    CommonUtil::changeItemIcon(player, "ui_gifticon_coin", reward.getCommodityId(), reward.getParamId(), false, false,
                               true);
    // A layout without the number part still shows the icon.
    if (player->spriteOfPart("num_set_right_num_6digit_1"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), reward.getAmount(),
                                       NUMBER_AMOUNT);
}
