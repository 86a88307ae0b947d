/*
 * Builds a gift notice and, when a gift is given, draws its icon and amount and then sends the one
 * event that fits its commodity. Drawing happens in the nested part a subclass names, or in the
 * main player if it names none. Notices without a gift go through the same init and skip both
 * steps.
 */
#include "Dialog/Gift/GiftBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GiftboxData.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int GIFT_TYPE_FRIEND_REQUEST = 13;
constexpr int NUMBER_TYPE = 4;

// Used both for choosing the number part and for choosing the event, so the two agree on what a
// coin is.
bool isCoin(int commodityId)
{
    return commodityId == 501 || commodityId == 511;
}

} // namespace

bool GiftBaseDialog::initWithGiftData(const GiftboxData* gift)
{
    // Kept as a plain pointer and never freed here, so the gift must outlive any use of
    // getGiftData().
    _gift = gift;
    if (!BaseDialog::init())
        return false;
    if (gift)
        showGift(*gift);
    return true;
}

// Can be null: without a main player the null _mainPlayer itself is returned.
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
    // A missing layout skips only the drawing; the event below is still sent.
    if (AnimationPlayer* player = getLayoutPlayer()) {
        CommonUtil::changeItemIcon(player, "ui_gifticon", commodity, gift.getParamId(), true, false, false);
        if (isCoin(commodity)) {
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_6digit_1"), amount, NUMBER_TYPE);
        } else {
            // Activity tickets have room for five digits, the rest for four; the five-digit part is
            // hidden for those.
            const bool ticket = commodity == 920;
            RewardGetDialog::showAmountInDigitPart(player, amount, ticket ? 3 : 2, ticket ? 5 : 4);
            player->setPartVisible(ticket ? "num_set_right_num_2digit_1" : "num_set_right_num_5digit_1", false);
        }
    }
    // At most one event goes out, chosen by commodity: 7003 falls in the 7000 to 7006 range and
    // 110 in the 109 to 111 range, while an id outside the tests sends nothing.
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
