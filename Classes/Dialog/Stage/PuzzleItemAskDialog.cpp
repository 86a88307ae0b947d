/*
 * Builds the purchase offer for one in-play item and decides what its buttons do. initWithIndex()
 * looks the item up by index and fills in icon, amount and price, and the discount flag given at
 * creation picks the price used from then on. The OK button checks the sale state again before
 * closing, while the web-store button fetches gifts and may make the purchase needless. Both
 * handlers ignore taps while the dialog is not tapable.
 */
#include "Dialog/Stage/PuzzleItemAskDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/GameInfo.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Gift/WebStoreGetAllDialog.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_puzzle_item_dlg_item_as";
constexpr const char* PRICE = "num_set_ruby_num_set_2";
constexpr const char* SALE_PRICE = "num_set_ruby_num_set_2_sale_1";
constexpr const char* WEB_STORE_BUTTON = "button_webstore_item_receiving";
// Items of this price type get the coin look; others keep the part's default look.
constexpr int PRICE_TYPE_COIN = 10;
} // namespace

PuzzleItemAskDialog* PuzzleItemAskDialog::createWithIndex(int index, bool discount)
{
    auto* dialog = new PuzzleItemAskDialog();
    if (!dialog->initWithIndex(index, discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Without an item the price is 0. With a price of 30 and a discount price of 20, it is 20 when the
// dialog was opened with the discount and 30 otherwise.
int PuzzleItemAskDialog::getPriceInForce() const
{
    if (!_item)
        return 0;
    return _discount ? _item->discountPrice : _item->price;
}

// Fails only when the base init fails. An unknown index leaves _item null, and the dialog then
// opens without icon, amount or price.
bool PuzzleItemAskDialog::initWithIndex(int index, bool discount)
{
    _discount = discount;
    if (!BaseDialog::init())
        return false;
    _item = CommodityInfo::getInstance()->getCommodityMastByIndex(ITEM_TYPE, index);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (layout && _item) {
        CommonUtil::changeItemIcon(layout, "ui_gifticon_item", _item->commodityId, 0, false, false, true);
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_1digit_1"), _item->number, 4);
        const bool coins = _item->priceType == PRICE_TYPE_COIN;
        const char* shown = _discount ? SALE_PRICE : PRICE;
        // Only one of the two price parts may show, so the one not in use is hidden.
        layout->setPartVisible(_discount ? PRICE : SALE_PRICE, false);
        AnimationPlayer* prices = layout->playerOfPart(shown);
        // A coin price has its own look, set before the numbers.
        if (coins && prices)
            prices->ss::Player::play(_discount ? "num_set/coin_num_set_2_sale_1" : "num_set/coin_num_set_2", 1);
        // The regular price is written in both cases; a sale adds the discount price within the
        // same part.
        CommonUtil::SetPriceCell(prices, _item->price, "num_set_right_num_%ddigit_1", 4);
        if (_discount)
            CommonUtil::SetSalePriceCell(prices, _item->discountPrice);
    }
    CommonUtil::setSaleShopBanner(layout, SALE_TARGET_ITEM, !_discount, nullptr);
    makeButton(layout, "button_common_ok_1", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Looked up at the tap, not at creation, because a sale may have opened while the offer
        // was showing.
        const bool saleOpen = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_ITEM) != nullptr;
        GachaSaleEventChecker::wndCloseWithEventCheck(this, _discount, saleOpen);
    });
    makeButton(_mainPlayer, WEB_STORE_BUTTON, [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Taps stay blocked until the completion runs, so a second request cannot start meanwhile.
        setTapable(false);
        // The reply can arrive after the dialog is gone, so the handle is tested before any member
        // is touched.
        std::weak_ptr<bool> alive = getAliveHandle();
        reqGetWebChargeGift([this, alive] {
            if (alive.expired())
                return;
            setTapable(true);
            updateWebStoreButton();
            const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            // The gifts may have included this very item; then there is nothing left to buy and
            // the offer closes as cancelled.
            if (_item && me && me->getItemNum(_item->commodityId) > 0)
                close(E_RESULT_CANCEL);
        });
    });
    // Must follow the item lookup, since the comparison needs the price.
    updateWebStoreButton();
    return true;
}

void PuzzleItemAskDialog::updateWebStoreButton()
{
    if (!_mainPlayer)
        return;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Shown only when the rubies fall short of the price in force: with 25 rubies it shows at a
    // price of 30 but not at 20.
    const bool shown = ConfigInfo::getInstance()->checkConfigON(ConfigInfo::WEB_STORE) && me &&
                       me->getRuby() < getPriceInForce();
    _mainPlayer->setPartVisible(WEB_STORE_BUTTON, shown);
}

void PuzzleItemAskDialog::reqGetWebChargeGift(const std::function<void()>& completion)
{
    WebStoreGetAllDialog::receiveWebChargeGift(this, completion);
}

void PuzzleItemAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_cancel_2", E_RESULT_CANCEL});
}
