#include "Dialog/Reward/RewardGetDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Game/Pomu/Pomu.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_COIN = 501;
constexpr int COMMODITY_FREE_COIN = 511;
constexpr int COMMODITY_PAID_RUBY = 502;
constexpr int COMMODITY_FREE_RUBY = 512;
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_TICKET = 920;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr const char* ICON_PART = "ui_gifticon";
constexpr int NUMBER_TYPE = 4;
constexpr int NUMBER_CELL_STYLE = 2;

} // namespace

RewardGetDialog* RewardGetDialog::createWithParamId(int commodityId, int amount, int paramId)
{
    auto* dialog = new RewardGetDialog();
    if (!dialog->initWithParamId(commodityId, amount, paramId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RewardGetDialog* RewardGetDialog::createWithCommodityId(int commodityId, int amount)
{
    auto* dialog = new RewardGetDialog();
    if (!dialog->initWithCommodityId(commodityId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardGetDialog::initWithCommodityId(int commodityId, int amount)
{
    return initWithParamId(commodityId, amount, -1);
}

bool RewardGetDialog::initWithParamId(int commodityId, int amount, int paramId)
{
    _commodityId = commodityId;
    _amount = amount;
    _paramId = paramId;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    if (!layout)
        return true;
    if (_commodityId == COMMODITY_TICKET) {
        showTicketDigits(layout);
        return true;
    }
    showIcon(layout);
    showAmount(layout);
    if (_commodityId == COMMODITY_CLOVER)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_CLOVER);
    else if (_commodityId == COMMODITY_PAID_RUBY || _commodityId == COMMODITY_FREE_RUBY)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_RUBY);
    else if (_commodityId == COMMODITY_FREE_COIN)
        EventManager::dispatch(EventName::EVENT_PLAY_GET_COIN);
    return true;
}

RewardGetDialog::ELayoutType RewardGetDialog::getLayoutType() const
{
    if (_commodityId == COMMODITY_COIN || _commodityId == COMMODITY_FREE_COIN ||
        EventInfo::getInstance()->isEventPointCommodityId("", _commodityId))
        return LAYOUT_COIN;
    if (_commodityId == COMMODITY_TICKET)
        return LAYOUT_TICKET;
    return LAYOUT_ITEM;
}

std::string RewardGetDialog::getMotionName()
{
    switch (getLayoutType()) {
    case LAYOUT_COIN: return "dlg_giftlist_get_coin";
    case LAYOUT_TICKET: return "dlg_giftlist_get_giftticket";
    case LAYOUT_ITEM: break;
    }
    return "dlg_giftlist_get";
}

const char* RewardGetDialog::getLayoutName() const
{
    switch (getLayoutType()) {
    case LAYOUT_COIN: return "dlg_giftlist_get_coin";
    case LAYOUT_TICKET: return "dlg_giftlist_get_giftticket";
    case LAYOUT_ITEM: break;
    }
    // One letter more than the motion's name.
    return "dlg_giftllist_get";
}

void RewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_ok_1", E_RESULT_OK});
}

engine::Sprite* RewardGetDialog::makeIconSprite(int commodityId, int paramId)
{
    engine::Sprite* sprite = nullptr;
    if (commodityId == COMMODITY_POMU) {
        if ((sprite = Pomu::makePomuSpriteWithDirection(paramId, true)))
            sprite->setScale(0.6f);
    } else if (commodityId == COMMODITY_MEDAL) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "ui_medal_%04d.png", paramId);
        if (engine::SpriteFrame* medal = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
            sprite = engine::Sprite::createWithSpriteFrame(medal);
    } else if (commodityId == COMMODITY_PICTURE) {
        if ((sprite = PictureIconSprite::createProfilePictureSprite(paramId, 1)))
            sprite->setScale(0.5f);
    }
    return sprite;
}

void RewardGetDialog::showIcon(AnimationPlayer* layout)
{
    if (_commodityId != COMMODITY_POMU && _commodityId != COMMODITY_MEDAL && _commodityId != COMMODITY_PICTURE) {
        CommonUtil::changeItemIcon(layout, ICON_PART, _commodityId, _paramId, true, false, false);
        return;
    }
    // Without a parameter nothing is drawn; the layout plays on either way.
    if (engine::Sprite* sprite = _paramId >= 1 ? makeIconSprite(_commodityId, _paramId) : nullptr) {
        layout->changeNullPart(ICON_PART);
        layout->addChildNode(ICON_PART, sprite, 0);
    }
    layout->animeResume();
}

void RewardGetDialog::showTicketDigits(AnimationPlayer* layout)
{
    // Amounts beyond five digits still use the five-digit part.
    showAmountInDigitPart(layout, _amount, 3, 5);
}

void RewardGetDialog::showAmountInDigitPart(AnimationPlayer* layout, int amount, int fewest, int most)
{
    if (!layout)
        return;
    int digits = 1;
    for (int rest = amount; rest >= 10; rest /= 10)
        ++digits;
    digits = std::clamp(digits, fewest, most);
    for (int n = fewest; n <= most; ++n) {
        char part[40];
        std::snprintf(part, sizeof part, "num_set_right_num_%ddigit_1", n);
        if (n == digits)
            CommonUtil::SetNumberCellRight(layout->playerOfPart(part), amount, NUMBER_TYPE);
        else
            layout->setPartVisible(part, false);
    }
}

void RewardGetDialog::showAmount(AnimationPlayer* layout)
{
    CommonUtil::HideParts(layout, "num_set_right_num_%ddigit_1", 2, 6);
    AnimationPartSprite* holder = layout->getNullPartSprite("num");
    if (!holder)
        return;
    if (NumberSpriteCell* cell = CommonUtil::MakeNumberSpriteCell(NUMBER_CELL_STYLE, _amount))
        holder->addChild(cell);
}
