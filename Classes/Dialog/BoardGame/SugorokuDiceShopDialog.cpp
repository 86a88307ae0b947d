/*
 * Sells packs of one or five dice for rubies. A tap on a pack passes the event check and opens the
 * ask dialog; an OK there leads to the ruby check, a second event check and the purchase request.
 * A successful reply opens the bought notice, and closing that closes the shop with E_RESULT_OK.
 * The pack size travels through the whole chain as the captured rate, so the shop keeps no
 * selected pack of its own.
 */
#include "Dialog/BoardGame/SugorokuDiceShopDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/CommodityInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuDiceAskDialog.h"
#include "Dialog/BoardGame/SugorokuDiceBoughtDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* LAYOUT = "dlg_sugoroku_dice_shop";
// The server's result code for an ended event, turned into RESULT_EVENT_END for whoever opened the
// shop.
constexpr int RESULT_SUGOROKU_EVENT_END = 17001;

} // namespace

SugorokuDiceShopDialog* SugorokuDiceShopDialog::create()
{
    auto* dialog = new SugorokuDiceShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int SugorokuDiceShopDialog::getDicePrice()
{
    // Read from the master on each call, so the buttons, the ask dialog, the ruby check and the
    // measurement all use the same source.
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_DICE);
    return row ? row->price : 0;
}

bool SugorokuDiceShopDialog::initWithCode(ECreateCode code)
{
    if (!SugorokuShopBaseDialog::initWithCode(code))
        return false;
    initSaleEventData();
    AnimationPlayer* layout = settingPlayer(LAYOUT);
    if (!layout)
        return true;
    // Which packs fit is fixed here: a purchase closes the shop.
    const int dice = SugorokuInfo::getInstance()->getDiceNum();
    // A pack can be bought while the dice held are below fitsBelow. For five dice that is 99 + 1 -
    // 5 = 95: with 94 held the purchase ends at exactly 99, with 95 it would reach 100, so the
    // button is disabled.
    const struct
    {
        const char* sale;
        const char* button;
        int rate;
        int fitsBelow;
    } packs[] = {
        {"button_num_ruby_change_sale_1", "button_num_ruby_change_2", RATE_ONE, MAX_DICE},
        {"button_num_ruby_change_sale_2", "button_num_ruby_change_3", RATE_FIVE, MAX_DICE + 1 - RATE_FIVE}};
    for (const auto& pack : packs) {
        layout->setPartVisible(pack.sale, false);
        CommonUtil::SetNumberCellPriceButton(layout->playerOfPart(pack.button), 2,
                                             pack.rate * getDicePrice());
        // Copied into a local because the callback outlives the packs array, which is gone once
        // this method returns.
        const int rate = pack.rate;
        AnimationPartSprite* button = makeButton(layout, pack.button, [this, rate](AnimationPartSprite*) {
            // Taps are ignored while a purchase is waiting for its reply; buy clears this flag.
            if (!_tapable)
                return;
            doProcWithEventCheck(
                this, [this, rate] { openSugorokuDiceAskDialog(rate); }, false);
        });
        if (button)
            button->setEnabledButton(dice < pack.fitsBelow);
    }
    return true;
}

void SugorokuDiceShopDialog::close(EResultCode code)
{
    // Each way out of the shop passes through this override, including the closings after a
    // purchase and after an ended event.
    TapjoyIntegration::dismissContent();
    SugorokuShopBaseDialog::close(code);
}

void SugorokuDiceShopDialog::openSugorokuDiceAskDialog(int rate)
{
    openDialogToFront(SugorokuDiceAskDialog::createWithRateId(rate),
                      [this, rate](EResultCode code) { onAskClosed(rate, code); });
}

void SugorokuDiceShopDialog::onAskClosed(int rate, EResultCode code)
{
    // Any other answer returns to the shop, which stays open beneath the ask dialog.
    if (code != E_RESULT_OK)
        return;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Exactly enough rubies is enough: with a total of 50, a player holding 50 goes on and one
    // holding 49 enters the shortage flow, whose callback asks about the same pack again.
    if (!me || me->getRuby() < rate * getDicePrice()) {
        RubyLackDialog::doRubyLack(
            this, [this, rate] { openSugorokuDiceAskDialog(rate); }, nullptr);
        return;
    }
    // The check runs again here because time has passed since the tap, while the ask dialog was
    // open.
    doProcWithEventCheck(
        this, [this, rate] { buy(rate); }, false);
}

void SugorokuDiceShopDialog::buy(int rate)
{
    setTapable(false);
    // The reply may arrive after the dialog is gone. The handle is captured weakly so the callback
    // can find that out before it touches this.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqSugorokuBuyCommodity(
        [this, alive, rate](HttpData* reply) {
            if (alive.expired())
                return;
            if (!reply) {
                // Nothing was sent (no board-game event known): the shop stays as it was.
                setTapable(true);
                return;
            }
            // Handled before the general purchase handler, so an ended event shows its own dialog
            // and then closes the shop with 409.
            if (reply->systemResultCode == RESULT_SUGOROKU_EVENT_END) {
                openDialogToFront(EventEndDialog::create(), [this](EResultCode) { close(RESULT_EVENT_END); });
                return;
            }
            receiveBuyAnyHandler(reply, [this, rate](HttpData*) { openSugorokuDiceBoughtDialog(rate); });
        },
        COMMODITY_DICE, HttpInfo::DiscountFlag::OFF, rate);
}

void SugorokuDiceShopDialog::openSugorokuDiceBoughtDialog(int rate)
{
    // Measured here, once the purchase has gone through, with the pack's full ruby total.
    AppsFlyerUtil::measureBuyDiseEvent(rate * getDicePrice());
    openDialogToFront(SugorokuDiceBoughtDialog::createWithRateId(rate),
                      [this](EResultCode) { close(E_RESULT_OK); });
}
