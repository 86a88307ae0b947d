/*
 * Builds the reward effect for one commodity and closes it on a touch. The commodity decides
 * whether the boost part or an ordinary item icon is filled in.
 */
#include "Dialog/Mission/OtomoMissionRewardGetDialog.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Dialog/Mission/OtomoMissionListDialog.h"
#include "UI/Player/AnimationPlayer.h"

OtomoMissionRewardGetDialog* OtomoMissionRewardGetDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new OtomoMissionRewardGetDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OtomoMissionRewardGetDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    if (!init())
        return false;
    // A missing main player is not a failure: the dialog is still created, just without a reward
    // icon.
    if (!_mainPlayer)
        return true;
    if (commodityId == OtomoMissionListDialog::COMMODITY_OTOMO_BOOST) {
        OtomoMissionListDialog::showBoostIcon(commonutil::nestedPlayer(_mainPlayer, "set_gift_otomo_boost_icon_l"));
        return true;
    }
    _mainPlayer->setPartVisible("set_gift_otomo_boost_icon_l", false);
    CommonUtil::changeItemIcon(_mainPlayer, "otomo_rewards_position", commodityId, 0, true, false, true);
    return true;
}

bool OtomoMissionRewardGetDialog::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    BaseDialog::onTouchBegan(touch, event);
    // The base handles the touch first, then the dialog asks to close. The touch is claimed
    // whatever the base returned.
    closeIfTapable(E_RESULT_OK);
    return true;
}
