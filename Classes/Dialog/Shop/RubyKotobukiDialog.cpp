/*
 * Presents a single special product for sale, in a timed or a super form chosen by one flag. Init
 * picks the products by that flag, writes the amounts and the price, and wires the buttons; the
 * timed form also starts a countdown that update refreshes from the end time stored at init.
 * Purchase and confirm callbacks can arrive late, so they test an alive handle before they touch
 * the dialog.
 */
#include "Dialog/Shop/RubyKotobukiDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/GameInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/KotobukiConfirmDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Master/PurchaseProductMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int TIME_STYLE = 5;
// Two digits each for hours, minutes and seconds. 1 h 2 min 3 s is the number 10203, which has
// only five digits by itself.
constexpr int TIME_DIGITS = 6;
} // namespace

RubyKotobukiDialog* RubyKotobukiDialog::createWithSuperFlg(bool superOffer)
{
    auto* dialog = new RubyKotobukiDialog();
    if (!dialog->initWithSuperFlg(superOffer)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

const PurchaseProductMast* RubyKotobukiDialog::getProduct() const
{
    return _products.empty() ? nullptr : _products.front();
}

bool RubyKotobukiDialog::initWithSuperFlg(bool superOffer)
{
    // Must come before the base init: getSsaeName and getMotionName choose the animation from this
    // flag, and would still name the timed offer's if it were set later.
    _super = superOffer;
    if (!BaseDialog::initWithCode(E_CREATE_DEFAULT))
        return false;
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    if (_super) {
        _products = products->getPurchaseProductMastByType(SHOP_TYPE_SUPER, 0);
    } else {
        // Without a running sale the end time is 0 and the products are asked for with campaign
        // type 0.
        const SaleEventData* sale = GameInfo::getInstance()->getKotobukiEventData();
        _endTime = sale ? sale->getEndDate() : 0;
        _products = products->getPurchaseProductMastByType(SHOP_TYPE_KOTOBUKI, sale ? sale->getCampaignType() : 0);
    }
    // Only the first product is offered.
    const PurchaseProductMast* row = getProduct();
    int bonus = 0;
    int total = 0;
    int regularBonus = 0;
    if (row) {
        bonus = products->getPurchaseProductAmount(row->purchaseId, RubyShopDialog::BONUS_RUBY);
        total = products->getPurchaseProductTotalAmount(row->purchaseId);
        // The regular product is the one of the same tier with campaign type 0. With a bonus of 30
        // here and 10 there, the extra bonus shown below is 20. Without a product all three
        // amounts stay 0.
        regularBonus = products->getPurchaseProductAmount(products->getPurchaseIdFromTier(row->tier, 0),
                                                          RubyShopDialog::BONUS_RUBY);
    }
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    if (!_super && layout) {
        if (AnimationPlayer* time = layout->playerOfPart("num_time_daily_1")) {
            _timeCell = CommonUtil::SetNumberSpriteCell(time, TIME_STYLE, 0);
            if (_timeCell)
                _timeCell->setMinDigits(TIME_DIGITS);
        }
        // Written once at init, because update does nothing until a full second has added up.
        setTime();
        scheduleUpdateWithPriority(0);
    }
    setValueCell(layout, "num_shop_sale_big_%ddigit", total, 5);
    RubyShopDialog::writeBonusText(layout, bonus, false);
    setValueCell(layout, "num_specialsale_%ddigit_1", bonus - regularBonus, 4);
    AnimationPartSprite* priceButton = layout ? layout->spriteOfPart("button_change_money_2") : nullptr;
    if (priceButton && priceButton->getPlayer()) {
        layout->setPartVisible("button_change_money_2", true);
        layout->setPartVisible("button_num_change_money_2", false);
        if (row)
            RubyShopDialog::writePriceText(priceButton->getPlayer(), row->productId, 40);
    }
    // The buttons and the purchase result run after init has returned. The weak handle tells the
    // purchase callback whether the dialog still exists, so it is tested before any member is
    // used.
    const std::weak_ptr<bool> alive = getAliveHandle();
    makeButton(layout, "button_change_money_2", [this, alive](AnimationPartSprite*) {
        const PurchaseProductMast* offered = getProduct();
        // Without a product there is nothing to buy: the offer stays as it is.
        if (!isTapable() || !offered)
            return;
        setTapable(false);
        // Only a completed purchase closes the offer; any other result leaves it open.
        beginPurchase(offered->purchaseId, [this, alive](PurchaseResult result) {
            if (!alive.expired() && result == PURCHASE_RESULT_COMPLETED)
                close(E_RESULT_OK);
        });
    });
    makeButton(_mainPlayer, "button_all_shop_attention_1", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] { RubyShopDialog::openNoticePage(RubyShopDialog::TRANSACTIONS_PATH); });
    });
    makeButton(_mainPlayer, "button_all_shop_attention_2", [this](AnimationPartSprite*) {
        openWithPreventRepeatTap([] { RubyShopDialog::openNoticePage(RubyShopDialog::FUND_PATH); });
    });
    makeButton(_mainPlayer, "button_shop_purchase", [this](AnimationPartSprite*) { recoveryPurchase(); });
    makeButton(_mainPlayer, "button_common_close2_1", [this](AnimationPartSprite*) { onClose(); });
    return true;
}

void RubyKotobukiDialog::onClose()
{
    if (!isTapable())
        return;
    if (!_super) {
        close(E_RESULT_CANCEL);
        return;
    }
    // Leaving the super offer takes a second answer: OK in the confirm dialog closes this one, and
    // it closes with cancel because nothing was bought. Any other answer keeps the offer open.
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(KotobukiConfirmDialog::create(), [this, alive](EResultCode code) {
        if (!alive.expired() && code == E_RESULT_OK)
            close(E_RESULT_CANCEL);
    });
}

void RubyKotobukiDialog::update(float dt)
{
    _elapsed += dt;
    if (_elapsed < 1.0f)
        return;
    // The surplus is dropped, so refreshes are at least a second apart: steps of 0.4 s refresh at
    // 1.2 s and start again from 0. The time shown does not drift, since setTime computes it from
    // the clock.
    _elapsed = 0;
    setTime();
}

void RubyKotobukiDialog::setTime()
{
    if (!_timeCell)
        return;
    const int64_t remaining = _endTime - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // Whole seconds, rounded down and never negative: 1999 ms gives 1, while 999 ms or an end time
    // already past gives 0.
    const int64_t seconds = remaining < 1000 ? 0 : remaining / 1000;
    _timeCell->setNumber(CommonUtil::getTimeFormat(seconds));
}

void RubyKotobukiDialog::setValueCell(AnimationPlayer* player, const char* format, int value, int style)
{
    if (!player)
        return;
    CommonUtil::HideParts(player, format, 1, 4);
    // The logarithm gives the digit count: 9 gives 1, 250 gives 3 and 1000 gives 4, so 250 with
    // "num_shop_sale_big_%ddigit" selects "num_shop_sale_big_3digit". Values below 1 skip it, as
    // they have no usable logarithm.
    const int digits = value >= 1 ? static_cast<int>(std::log10(static_cast<double>(value))) + 1 : 2;
    char part[96];
    std::snprintf(part, sizeof part, format, digits);
    player->setPartVisible(part, true);
    CommonUtil::SetNumberCellRight(player->playerOfPart(part), value, style);
}
