/*
 * Offers more moves for rubies in up to two steps: the plain offer, then a reminder of what giving
 * up loses. The _reminded flag picks the nested part that getLayoutName names, so the set methods
 * run in initWithDiscountFlg and again in remind, filling whichever part is current. Buying closes
 * through wndCloseWithEventCheck; the close button either cancels or switches to the reminder.
 * Separately, _stageConfirmation hides the dialog while the board is looked at, until the next
 * touch.
 */
#include "Dialog/Stage/Continue2Dialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CommodityInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/EventInfo.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Gift/WebStoreGetAllDialog.h"
#include "Dialog/Stage/StageRecordHolder.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/Value.h"

namespace {

constexpr const char* RUBY_HEADER = "menu_header_menu_header_ruby_1";
constexpr const char* WEB_STORE_BUTTON = "button_webstore_item_receiving";
constexpr int CONTINUE_COUNT_PARTS = 4;

GameManager* manager()
{
    return GameManager::getInstance();
}

const CommodityMast* continueCommodity()
{
    return CommodityInfo::getInstance()->GetCommodityMast(manager()->getGameData()->getContinueCommodityId());
}

void dispatchStageConfirmation(bool hidden)
{
    engine::Value value(hidden);
    EventManager::dispatch(EventName::EVENT_STAGE_CONFIRMATION, &value);
}

} // namespace

Continue2Dialog* Continue2Dialog::createWithDiscountFlg(bool discount)
{
    auto* dialog = new Continue2Dialog();
    if (!dialog->initWithDiscountFlg(discount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool Continue2Dialog::initWithDiscountFlg(bool discount)
{
    _discount = discount;
    // Read before RemindDialog::init, because getMotionName picks its animation from it.
    _continuePeriod = manager()->getEventInfo()->isEventContinuePeriod();
    _reminded = false;
    _stageConfirmation = false;
    // Runs checkReward() before the dialog's own init.
    if (!RemindDialog::init())
        return false;
    initSaleEventData();
    const GameData* game = manager()->getGameData();
    // Stage ids are compared as progress: last stage 120 counts as cleared when clearedStageId()
    // is 120 or more, and not when it is 119.
    const bool cleared = stagerecords::clearedStageId() >= game->getLastStageId();
    const int moves = game->getContinueAddMoves(manager()->getPlayerLastStageContinueCount(), cleared);
    CommonUtil::SetNumberCellCenter(offer() ? offer()->playerOfPart("num_set_center_num_move_3") : nullptr, moves, 5);
    setButton();
    setStageConfirmationButton();
    setEnabledAllButtonAction(false);
    setSaleShopBanner();
    if (_mainPlayer)
        _mainPlayer->setPartVisible(RUBY_HEADER, false);
    setContinueCount();
    setCloseButton();
    return true;
}

const char* Continue2Dialog::getLayoutName() const
{
    if (_reminded)
        return _continuePeriod ? "dlg_move_dlg_ask_cp_add" : "dlg_move_dlg_ask_add";
    return _continuePeriod ? "dlg_move_dlg_move_ask_cp" : "dlg_move_dlg_move_ask_1";
}

void Continue2Dialog::getChangePartName(std::string& buy, std::string& sale) const
{
    buy = "button_num_ruby_change";
    sale = "button_num_ruby_change_sale";
}

AnimationPlayer* Continue2Dialog::offer() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
}

// A missing commodity row gives 0, which also keeps the web store button hidden for a ruby count
// of zero or more.
int Continue2Dialog::getPriceInForce() const
{
    const CommodityMast* row = continueCommodity();
    if (!row)
        return 0;
    return _discount ? row->discountPrice : row->price;
}

// Wires the buy button of the current offer part, so it has to run again once remind has switched
// parts. With the discount, the sale button gets both the normal and the sale price and the plain
// one is hidden; otherwise the plain one shows the normal price and the sale one is hidden.
void Continue2Dialog::setButton()
{
    AnimationPlayer* layout = offer();
    const CommodityMast* row = continueCommodity();
    const int price = row ? row->price : 0;
    const int salePrice = row ? row->discountPrice : 0;
    std::string buy;
    std::string sale;
    getChangePartName(buy, sale);
    const auto buyTapped = [this](AnimationPartSprite*) {
        if (isTapable())
            wndCloseWithEventCheck(this);
    };
    if (layout) {
        if (_discount) {
            if (layout->spriteOfPart(sale)) {
                AnimationPlayer* button = layout->playerOfPart(sale);
                CommonUtil::SetPriceCell(button, price, "num_set_right_num_%ddigit_big", 5);
                CommonUtil::SetPriceCell(button, salePrice, "num_shop_sale_%ddigit_big", 5);
                layout->setPartVisible(buy, false);
                makeButton(layout, sale, buyTapped);
            }
        } else if (layout->spriteOfPart(buy)) {
            CommonUtil::SetPriceCell(layout->playerOfPart(buy), price, "num_set_right_num_%ddigit_big", 5);
            layout->setPartVisible(sale, false);
            makeButton(layout, buy, buyTapped);
        }
    }
    makeButton(_mainPlayer, WEB_STORE_BUTTON, [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Taps stay off during the request so that it cannot be sent twice; the completion turns
        // them on again.
        setTapable(false);
        // The reply can arrive after the dialog is gone, so the completion tests this handle
        // before it uses the dialog.
        std::weak_ptr<bool> alive = getAliveHandle();
        reqGetWebChargeGift([this, alive] {
            if (alive.expired())
                return;
            setTapable(true);
            updateWebStoreButton();
        });
    });
    updateWebStoreButton();
}

// Shows the web store button only while the player is short of rubies: with a price of 10, 9
// rubies show it and 10 hide it. It runs again after gifts are received, as the balance may then
// cover the price.
void Continue2Dialog::updateWebStoreButton()
{
    if (!_mainPlayer)
        return;
    const PlayerData* me = manager()->getMyPlayerData();
    const bool shown = ConfigInfo::getInstance()->checkConfigON(ConfigInfo::WEB_STORE) && me &&
                       me->getRuby() < getPriceInForce();
    _mainPlayer->setPartVisible(WEB_STORE_BUTTON, shown);
}

void Continue2Dialog::reqGetWebChargeGift(const std::function<void()>& completion)
{
    WebStoreGetAllDialog::receiveWebChargeGift(this, completion);
}

void Continue2Dialog::setStageConfirmationButton()
{
    makeButton(_mainPlayer, "button_txt_back", [this](AnimationPartSprite*) {
        if (!isTapable() || _stageConfirmation)
            return;
        // The board behind the offer is looked at; the next touch brings the offer back.
        _stageConfirmation = true;
        if (_mainPlayer)
            _mainPlayer->setVisible(false);
        dispatchStageConfirmation(true);
    });
}

bool Continue2Dialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Ends the board view by undoing both steps of the back button: the dialog is visible again
    // and the event carries false instead of true.
    if (_stageConfirmation) {
        _stageConfirmation = false;
        if (_mainPlayer)
            _mainPlayer->setVisible(true);
        dispatchStageConfirmation(false);
    }
    return true;
}

void Continue2Dialog::setSaleShopBanner()
{
    CommonUtil::setSaleShopBanner(offer(), SALE_TARGET_CONTINUE, false, nullptr);
}

// Shows the part numbered one above the continues used: 0 used shows part 1 and 3 used shows part
// 4, while 4 or more shows none.
void Continue2Dialog::setContinueCount()
{
    AnimationPlayer* layout = offer();
    if (!layout)
        return;
    const int used = manager()->getGameData()->getContinueCount();
    for (int i = 1; i <= CONTINUE_COUNT_PARTS; ++i)
        layout->setPartVisible("ui_txt_continue_" + std::to_string(i), used == i - 1);
}

void Continue2Dialog::setCloseButton()
{
    makeButton(offer(), "button_common_close", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // The first tap leads to the reminder only when checkReward finds something to lose; a tap
        // after the reminder, or with nothing to lose, cancels.
        if (_reminded || !checkReward()) {
            close(E_RESULT_CANCEL);
            return;
        }
        remind();
    });
}

void Continue2Dialog::remind()
{
    // Set first, since offer() resolves through getLayoutName: the calls below would otherwise
    // fill the old part.
    _reminded = true;
    // The reminder's animation is the dialog's from now on: its close plays there too.
    _animationName = _continuePeriod ? "anm_dlg_move_renewal_add/dlg_move_ask_cp" : "anm_dlg_move_renewal_add/dlg_move_ask";
    if (_mainPlayer)
        _mainPlayer->play(_animationName, "open", "opened");
    setButton();
    setSaleShopBanner();
    setContinueCount();
    setStageConfirmationButton();
    setCloseButton();
    fillReminderContents(_mainPlayer, REWARD_COUNT);
}

void Continue2Dialog::opened()
{
    RemindDialog::opened();
    CommonUtil::Delay(this, [this] { setEnabledAllButtonAction(true); }, BUTTON_DELAY_SECONDS);
}
