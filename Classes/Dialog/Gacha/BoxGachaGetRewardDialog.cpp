/*
 * Shows the bonus reward that the gacha data holds for an emptied box: init picks one of two gift
 * cells, hides the other and fills the picked one. The reward is read while the dialog is being
 * built, so it must still be set when create is called.
 */
#include "Dialog/Gacha/BoxGachaGetRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/GachaInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int POMU_COMMODITY_ID = 801;

} // namespace

BoxGachaGetRewardDialog* BoxGachaGetRewardDialog::create()
{
    auto* dialog = new BoxGachaGetRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BoxGachaGetRewardDialog::init()
{
    if (!BaseDialog::init())
        return false;
    const std::string layoutName = getLayoutName();
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(layoutName)
                                  ? _mainPlayer->playerOfPart(layoutName)
                                  : nullptr;
    // A missing layout is not a failure: the dialog opens with no gift drawn.
    if (!layout)
        return true;
    GachaInfo* gacha = GachaInfo::getInstance();
    const int commodityId = gacha->getBoxGachaRewardCommodityId();
    // A character shows in its own cell layout.
    const bool pomu = commodityId == POMU_COMMODITY_ID;
    // For commodity 801 the pomu cell is used and the plain one hidden; for any other id it is the
    // reverse.
    const char* used = pomu ? "layout_set_gift_box_pomu" : "layout_set_gift_box";
    layout->setPartVisible(pomu ? "layout_set_gift_box" : "layout_set_gift_box_pomu", false);
    if (AnimationPlayer* gift = layout->spriteOfPart(used) ? layout->playerOfPart(used) : nullptr) {
        CommonUtil::changeGiftIcon(gift, commodityId, gacha->getBoxGachaRewardAmount(),
                                   gacha->getBoxGachaRewardParamId());
        gift->play(1);
    }
    return true;
}

void BoxGachaGetRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_gacha_box_bonus", "button_common_ok_1", E_RESULT_OK});
}
