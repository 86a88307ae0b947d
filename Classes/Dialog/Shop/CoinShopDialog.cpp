/*
 * Lists the coin rates of the running campaign and sells them for rubies. Init loads the rows,
 * playerSetting draws each one, and a tap leads through the confirmation to the purchase and its
 * notice, or to the ruby shop when rubies are short. The steps pass a row index rather than a
 * pointer and look the row up again through shownRow, so each one handles a missing row itself.
 * The offerwall buttons use the clover shop's shared set-up.
 */
#include "Dialog/Shop/CoinShopDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinAskDialog.h"
#include "Dialog/Shop/CoinBoughtDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Shop/ShopPurchase.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CoinRateMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* PANEL = "dlg_coin_shop";
constexpr const char* BUY_BUTTON = "button_num_ruby_change_5";
} // namespace

CoinShopDialog* CoinShopDialog::create()
{
    auto* dialog = new CoinShopDialog();
    if (!dialog->initWithCode(E_CREATE_DEFAULT)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CoinShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

// The sign is tested before the cast, since a negative index would turn into a huge size_t. With 5
// rows, 0 to 4 give a row, while -1 and 5 give null.
const CoinRateMast* CoinShopDialog::shownRow(int idx) const
{
    return idx >= 0 && static_cast<size_t>(idx) < _shownRows.size() ? _shownRows[static_cast<size_t>(idx)] : nullptr;
}

bool CoinShopDialog::initWithCode(ECreateCode code)
{
    if (!CoinBaseDialog::initWithCode(code))
        return false;
    initSaleEventData();
    const SaleEventData* sale = getSaleEventData();
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    // Without a sale both lists are those of type 0. During a campaign the normal rows are kept
    // too, to show the usual amount beside the campaign's.
    _shownRows = products->getCoinRateMastByType(sale ? sale->getCampaignType() : 0);
    _normalRows = products->getCoinRateMastByType(0);
    AnimationPlayer* panel = partPlayer(PANEL);
    CommonUtil::setSaleShopBanner(panel, SALE_TARGET, false, nullptr);
    if (panel)
        for (size_t i = 0; i < _shownRows.size(); ++i)
            playerSetting(panel->playerOfPart("set_" + std::to_string(i + 1)), static_cast<int>(i));
    CloverShopDialog::setUpOfferwall(this, _mainPlayer, [this](bool saleLook) { updateOfferButton(saleLook); });
    return true;
}

void CoinShopDialog::playerSetting(AnimationPlayer* row, int idx)
{
    const CoinRateMast* rate = shownRow(idx);
    if (!row || !rate)
        return;
    // Lets the parent's opacity reach the row, so both fade together.
    if (engine::Node* parent = row->getParent())
        parent->setCascadeOpacityEnabled(true);
    const bool campaignRow = rate->campaignType != 0;
    if (campaignRow) {
        // The qualified call runs the base player's play directly, bypassing any override. The
        // animation is set before the numbers, as the two looks use different cells.
        row->ss::Player::play("set_coin_shop/set_coin_shop_sale", 1, 0);
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_shop_sale"), rate->coin, 4);
        // A campaign row without a normal row of its place shows its own amount only.
        if (static_cast<size_t>(idx) < _normalRows.size())
            CommonUtil::SetNumberCellRight(row->playerOfPart("num_6digit"), _normalRows[static_cast<size_t>(idx)]->coin,
                                           4);
        else
            row->setPartVisible("num_6digit", false);
    } else {
        row->ss::Player::play("set_coin_shop/set_coin_shop", 1, 0);
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_6digit"), rate->coin, 4);
    }
    // The bonus is what the row gives beyond the base rate. If COINS_PER_RUBY were 100, 1200 coins
    // for 10 rubies would give 200, and 1000 coins would give 0 and hide the text. Widening to 64
    // bits first keeps the product from overflowing an int.
    const int64_t bonus = static_cast<int64_t>(rate->coin) - int64_t(COINS_PER_RUBY) * rate->ruby;
    if (bonus < 1)
        row->setPartVisible("ui_dialog_shop_txtbase", false);
    else
        RubyShopDialog::writeBonusText(row, bonus, campaignRow);
    CommonUtil::SetNumberCellPriceButton(row->playerOfPart(BUY_BUTTON), 3, rate->ruby);
    makeButton(row, BUY_BUTTON, [this, idx](AnimationPartSprite*) {
        // Tested at the tap, not when the button is made, so a shop busy with a purchase or
        // another page ignores it.
        if (isTapable())
            doProcWithEventCheck(this, [this, idx] { openCoinAskDialog(idx); }, false);
    });
}

// Opens the confirmation and decides after OK: enough rubies go to buy, too few to the ruby
// shortage flow, which may call this method again. Any other code leaves the shop as it was.
void CoinShopDialog::openCoinAskDialog(int idx)
{
    const CoinRateMast* rate = shownRow(idx);
    if (!rate)
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(CoinAskDialog::createWithMast(rate), [this, alive, idx](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        const CoinRateMast* chosen = shownRow(idx);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (!chosen || !me)
            return;
        // Exactly enough rubies will do: a price of 50 with 50 rubies buys, with 49 it goes to the
        // shortage flow.
        if (me->getRuby() < chosen->ruby) {
            // The ruby shop answers 1 however it is left, also after a purchase: the confirmation comes back
            // whenever my rubies now pay for the row.
            const auto askAgain = [this, alive, idx](bool bought) {
                if (alive.expired())
                    return;
                const CoinRateMast* again = shownRow(idx);
                const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
                // A reported purchase reopens the confirmation without comparing rubies; if they
                // are still short, the next OK leads back into the shortage flow.
                if (bought || (again && player && player->getRuby() >= again->ruby))
                    openCoinAskDialog(idx);
            };
            RubyLackDialog::doRubyLack(
                this, [askAgain] { askAgain(true); }, [askAgain] { askAgain(false); });
            return;
        }
        buy(idx);
    });
}

void CoinShopDialog::buy(int idx)
{
    const CoinRateMast* rate = shownRow(idx);
    if (!rate)
        return;
    // The id is copied out so that the request does not depend on the row still being there when
    // it is sent.
    const int rateId = rate->coinRateId;
    ShopPurchase::buy(
        this, this,
        [rateId](const HttpData::Callback& completion) { HttpInfo::getInstance()->reqBuyCoin(completion, rateId); },
        [this, idx] { openCoinBoughtDialog(idx); });
}

// Runs as the purchase's follow-up. Where no notice can open, the shop is made tappable here, or
// the player could be left with a shop that ignores taps.
void CoinShopDialog::openCoinBoughtDialog(int idx)
{
    const CoinRateMast* rate = shownRow(idx);
    if (!rate) {
        setTapable(true);
        return;
    }
    // Reported before the notice is created, so the purchase is measured even if the notice fails.
    AppsFlyerUtil::measureBuyCoinEvent(rate->ruby);
    FirebaseManager::getInstance()->buyCoinEvent(rate->ruby);
    CoinBoughtDialog* bought = CoinBoughtDialog::createWithMast(rate);
    if (!bought) {
        setTapable(true);
        return;
    }
    openDialogToFront(bought, nullptr);
}

void CoinShopDialog::updateOfferButton(bool saleLook)
{
    CloverShopDialog::showOfferButtons(_mainPlayer, saleLook);
}

// Hides both looks regardless of the configuration; the part names come from the clover shop, as
// both shops share them.
void CoinShopDialog::disableOfferButton()
{
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible(CloverShopDialog::OFFER_BUTTON, false);
    _mainPlayer->setPartVisible(CloverShopDialog::OFFER_SALE_BUTTON, false);
}

void CoinShopDialog::close(EResultCode code)
{
    // Offerwall content is dismissed before the base close, so it does not stay open over a shop
    // that is leaving.
    TapjoyIntegration::dismissContent();
    CoinBaseDialog::close(code);
}
