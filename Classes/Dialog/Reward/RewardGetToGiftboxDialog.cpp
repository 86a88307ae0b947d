#include "Dialog/Reward/RewardGetToGiftboxDialog.h"

#include "Core/CommonUtil.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Sprite.h"

namespace {

constexpr int COMMODITY_GACHA_POINT = 503;
constexpr int COMMODITY_FREE_COIN = 511;
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr const char* ICON_PART = "ui_gifticon";
constexpr int NUMBER_CELL_STYLE = 2;

} // namespace

RewardGetToGiftboxDialog* RewardGetToGiftboxDialog::createWithParamId(int commodityId, int amount, int paramId)
{
    auto* dialog = new RewardGetToGiftboxDialog();
    if (!dialog->initWithParamId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardGetToGiftboxDialog::initWithParamId(int commodityId, int amount, int paramId)
{
    _commodityId = commodityId;
    _amount = amount;
    _paramId = paramId;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    if (!layout)
        return true;
    showIcon(layout);
    for (const char* part :
         {"num_set_right_num_6digit_1", "num_set_right_num_4digit_1", "num_set_right_num_2digit_1"})
        layout->setPartVisible(part, false);
    if (AnimationPartSprite* holder = layout->getNullPartSprite("num"))
        if (NumberSpriteCell* cell = CommonUtil::MakeNumberSpriteCell(NUMBER_CELL_STYLE, _amount))
            holder->addChild(cell);
    return true;
}

const char* RewardGetToGiftboxDialog::getLayoutName() const
{
    if (_commodityId == COMMODITY_FREE_COIN)
        return "dlg_giftget_toBox_coin";
    if (_commodityId == COMMODITY_GACHA_POINT)
        return "dlg_giftget_toBox_item";
    return "dlg_giftget_toBox_point";
}

void RewardGetToGiftboxDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
}

void RewardGetToGiftboxDialog::showIcon(AnimationPlayer* layout)
{
    if (_commodityId != COMMODITY_POMU && _commodityId != COMMODITY_MEDAL && _commodityId != COMMODITY_PICTURE) {
        CommonUtil::changeItemIcon(layout, ICON_PART, _commodityId, _paramId, true, false, false);
        return;
    }
    if (engine::Sprite* sprite = drawsSprite(1) ? RewardGetDialog::makeIconSprite(_commodityId, _paramId) : nullptr) {
        layout->changeNullPart(ICON_PART);
        layout->addChildNode(ICON_PART, sprite, 0);
    }
    // The character's layout keeps its frame.
    if (_commodityId != COMMODITY_POMU)
        layout->animeResume();
}
