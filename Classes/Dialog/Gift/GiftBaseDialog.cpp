#include "Dialog/Gift/GiftBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GiftboxData.h"
#include "UI/Player/AnimationPlayer.h"

#include <cstdio>

namespace {

constexpr int GIFT_TYPE_FRIEND_REQUEST = 13;
constexpr int NUMBER_TYPE = 4;

bool isCoin(int commodityId)
{
    return commodityId == 501 || commodityId == 511;
}

// The digit part an amount shows in: activity tickets have room for five digits, the rest for four.
int digitCountOf(int commodityId, int amount)
{
    if (commodityId == 920)
        return amount > 9999 ? 5 : amount > 999 ? 4 : 3;
    return amount > 999 ? 4 : amount > 99 ? 3 : 2;
}

} // namespace

bool GiftBaseDialog::initWithGiftData(const GiftboxData* gift)
{
    _gift = gift;
    if (!BaseDialog::init())
        return false;
    if (gift)
        showGift(*gift);
    return true;
}

AnimationPlayer* GiftBaseDialog::getLayoutPlayer() const
{
    const std::string layout = getLayoutName();
    if (!_mainPlayer || layout.empty())
        return _mainPlayer;
    return _mainPlayer->playerOfPart(layout);
}

void GiftBaseDialog::showGift(const GiftboxData& gift)
{
    const int commodity = gift.getCommodityId();
    const int amount = gift.getNumber();
    if (AnimationPlayer* player = getLayoutPlayer()) {
        CommonUtil::changeItemIcon(player, "ui_gifticon", commodity, gift.getParamId(), true, false, false);
        if (isCoin(commodity)) {
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), amount, NUMBER_TYPE);
        } else {
            const int digits = digitCountOf(commodity, amount);
            for (int n = 2; n <= 5; ++n) {
                char part[40];
                std::snprintf(part, sizeof part, "num_set_right_num_%ddigit_1", n);
                if (n == digits)
                    CommonUtil::SetNumberCellRight(player->playerOfPart(part), amount, NUMBER_TYPE);
                else
                    player->setPartVisible(part, false);
            }
        }
    }
    if (commodity == 6000 || commodity == 6010 || commodity == 6011) {
        EventManager::dispatch(EventName::EVENT_PLAY_GET_DINNER_TICKET);
    } else if ((commodity >= 7000 && commodity <= 7006) || commodity == 7100) {
        EventManager::dispatch(EventName::EVENT_UPDATE_SUGOROKU_ITEM);
    } else if (commodity == 101 || (commodity >= 109 && commodity <= 111)) {
        // A friend's request for clovers gives me none.
        if (gift.getType() != GIFT_TYPE_FRIEND_REQUEST)
            dispatchPlayGetCloverEvent();
    } else if (isCoin(commodity)) {
        EventManager::dispatch(EventName::EVENT_PLAY_GET_COIN);
    } else if (commodity == 502 || commodity == 512) {
        EventManager::dispatch(EventName::EVENT_PLAY_GET_RUBY);
    }
}

void GiftBaseDialog::dispatchPlayGetCloverEvent()
{
    EventManager::dispatch(EventName::EVENT_PLAY_GET_CLOVER);
}
