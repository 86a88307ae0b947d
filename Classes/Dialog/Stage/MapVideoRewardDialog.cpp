/*
 * Shows the reward of a video with one of two looks, one for coins and one for the rest. The
 * commodity id decides the motion, the layout part and the number part, so it has to be stored
 * before anything asks for them.
 */
#include "Dialog/Stage/MapVideoRewardDialog.h"

#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

MapVideoRewardDialog* MapVideoRewardDialog::createWithCommodityId(int commodityId, int amount)
{
    auto* dialog = new MapVideoRewardDialog();
    if (!dialog->initWithCommodityId(commodityId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool MapVideoRewardDialog::initWithCommodityId(int commodityId, int amount)
{
    // Set before the base init, because getMotionName and getLayoutName choose by _commodityId:
    // 511 gives the coin look, other ids the item look.
    _commodityId = commodityId;
    _amount = amount;
    if (!NoTutorialBaseDialog::init())
        return false;
    showReward(0);
    return true;
}

std::string MapVideoRewardDialog::getMotionName()
{
    return _commodityId == COMMODITY_COIN ? "dlg_giftget_video_coin" : "dlg_giftget_video_item";
}

const char* MapVideoRewardDialog::getLayoutName() const
{
    return _commodityId == COMMODITY_COIN ? "dlg_giftget_video_coin" : "dlg_giftget_video_ruby";
}

// Goes through the virtual getLayoutName, so a subclass with another layout gets its button there
// too.
void MapVideoRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
}

void MapVideoRewardDialog::showReward(int paramId)
{
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    if (!layout)
        return;
    // Coins get the six-digit number part, other commodities the three-digit one.
    const char* numberPart =
        _commodityId == COMMODITY_COIN ? "num_set_right_num_6digit_1" : "num_set_right_num_3digit_1";
    CommonUtil::SetNumberCellRight(layout->playerOfPart(numberPart), _amount, 4);
    CommonUtil::changeItemIcon(layout, "ui_gifticon", _commodityId, paramId, true, false, false);
}
