/*
 * Runs the clover shop's panel: init wires the purchase buttons, the video button, the friend
 * button and the offerwall, and each tap then follows its own chain of callbacks. A purchase
 * passes an event check and a clover check before its confirmation opens, and the confirmation's
 * result code decides whether the shop closes. The video flow goes from the tap through the
 * tracking dialog, the playback and a server request to the clover or a gift notice. Many
 * callbacks can outlive the shop, so they hold a weak alive handle and test it before using the
 * shop's pointer.
 */
#include "Dialog/Shop/CloverShopDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/CommodityInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/FriendAskDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "Dialog/Shop/CloverBuyConfirmDialog.h"
#include "Dialog/Shop/CloverBuyEndlessConfirmDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "UI/CommonDialog.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Value.h"

#include <algorithm>
#include <memory>

namespace {

/// The skyflag type that hides the offer buttons.
constexpr int SKYFLAG_HIDDEN = 1;
/// The language id of Japanese, where the offerwall is a web page.
constexpr int LANG_JAPANESE = 1;

/// Whether a web-view ad page is open on the dialog layer.
bool isAdsPageOpen()
{
    // A page that is already closing does not count, so a new one may open while the old one
    // leaves. Without a dialog layer the answer is false.
    const engine::Node* layer = BaseDialog::getDialogLayer();
    if (!layer)
        return false;
    const auto& children = layer->getChildren();
    return std::any_of(children.begin(), children.end(), [](engine::Node* child) {
        const auto* page = dynamic_cast<const GreeAdsDialog*>(child);
        return page && !page->isClosing();
    });
}

// Without player data the count is 0, which reads as not full and leaves the video button to
// depend on the ad alone.
int clovers()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getClover() : 0;
}

} // namespace

CloverShopDialog* CloverShopDialog::create()
{
    auto* dialog = new CloverShopDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverShopDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The close button answers OK, not cancel, so an opener cannot tell this close from one after
    // a purchase by the code.
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool CloverShopDialog::init()
{
    // The base init comes first because the panel is looked up in the main player, and the sale
    // data is loaded before the banner and the purchase buttons that depend on it.
    if (!CloverBaseDialog::init())
        return false;
    initSaleEventData();
    AnimationPlayer* panel = partPlayer(PANEL);
    CommonUtil::setSaleShopBanner(panel, SALE_TARGET, false, nullptr);

    // The video is offered only below CLOVER_FULL and with an ad ready: 4 clovers and a ready ad
    // give a live button, 5 clovers a disabled one without an action.
    if (clovers() >= CLOVER_FULL || !IronSourceManager::getInstance()->isRewardVideoClover()) {
        makeButton(panel, VIDEO_BUTTON, nullptr);
        if (panel)
            panel->enabledButton(VIDEO_BUTTON, false);
    } else {
        makeButton(panel, VIDEO_BUTTON, [this](AnimationPartSprite*) { onVideoTapped(); }, true, true);
        // Clovers can arrive while the shop is open, so the limit is checked again on each event:
        // going from 4 to 5 turns the button off. The panel is looked up anew instead of captured.
        _eventManager.addListener(EventName::EVENT_ADD_CLOVER, [this](engine::EventCustom*) {
            if (clovers() >= CLOVER_FULL)
                if (AnimationPlayer* shown = partPlayer(PANEL))
                    shown->enabledButton(VIDEO_BUTTON, false);
        });
    }
    makeButton(panel, "button_all_ask_friend_1", [this](AnimationPartSprite*) { openFriendAskDialog(); });
    makeBuyButtons();
    setUpOfferwall(this, _mainPlayer, [this](bool saleLook) { updateOfferButton(saleLook); });
    return true;
}

// Chooses one of two buttons per commodity, plain or sale, and hides the other. The choice is made
// once, at init, and the tap passes the same flag on, so the confirmation is created with the
// price look the player saw.
void CloverShopDialog::makeBuyButtons()
{
    AnimationPlayer* panel = partPlayer(PANEL);
    if (!panel)
        return;
    const SaleEventData* sale = getSaleEventData();
    // No sale gives -1, which matches no campaign. With campaign 1 the refill gets the sale button
    // and the endless clover keeps its plain one.
    const int campaign = sale ? sale->getCampaignType() : -1;
    CommodityInfo* commodities = CommodityInfo::getInstance();
    struct Buy
    {
        int commodityId;
        bool saleLook;
        const char* plainButton;
        const char* saleButton;
    };
    // Campaign 0 discounts both commodities, 1 only the refill, 2 only the endless clover.
    const Buy buys[] = {{COMMODITY_REFILL, sale && (campaign == 0 || campaign == 1), "button_num_ruby_change_2",
                         "button_num_ruby_change_sale_1"},
                        {COMMODITY_ENDLESS, sale && (campaign == 0 || campaign == 2), "button_num_ruby_change_3",
                         "button_num_ruby_change_sale_2"}};
    for (const Buy& buy : buys) {
        const CommodityMast* row = commodities->GetCommodityMast(buy.commodityId);
        const char* shown = buy.saleLook ? buy.saleButton : buy.plainButton;
        // Copied into locals because the tap callback runs long after this loop and its table are
        // gone.
        const int commodityId = buy.commodityId;
        const bool discount = buy.saleLook;
        makeButton(panel, shown,
                   [this, commodityId, discount](AnimationPartSprite*) { openConfirmDialog(commodityId, discount); });
        panel->setPartVisible(buy.saleLook ? buy.plainButton : buy.saleButton, false);
        AnimationPlayer* button = panel->playerOfPart(shown);
        // The normal price is written in both looks; the sale look adds the discount price in a
        // cell of its own. A missing row shows 0.
        CommonUtil::SetNumberCellPriceButton(button, 2, row ? row->price : 0);
        if (buy.saleLook && button)
            CommonUtil::SetNumberCellRight(button->playerOfPart("num_shop_sale_2digit_1"), row ? row->discountPrice : 0,
                                           4);
    }
}

// Static so that another shop can pass itself, its root player and its own update function. Both
// buttons get the same action, and update is called once right here to set the first look, so the
// caller's main player must exist by then.
void CloverShopDialog::setUpOfferwall(BaseDialog* shop, AnimationPlayer* root, const std::function<void(bool)>& update)
{
    if (!shop)
        return;
    if (root) {
        const std::weak_ptr<bool> alive = shop->getAliveHandle();
        for (const char* part : {OFFER_BUTTON, OFFER_SALE_BUTTON})
            root->makeButton(
                part,
                [shop, alive, update](AnimationPartSprite*) {
                    // The handle must be tested first: once the shop is gone, the raw pointer may
                    // not be used even to ask whether it is tappable.
                    if (alive.expired() || !shop->isTapable())
                        return;
                    // The offer sale may have begun or ended since the shop opened, so the look is
                    // refreshed at each accepted tap.
                    if (update)
                        update(GachaSaleEventChecker::getIsOfferSaleEvent());
                    openOfferwall(shop);
                },
                true, false);
    }
    if (update)
        update(GachaSaleEventChecker::getIsOfferSaleEvent());
    // Registered on the shop's own event manager. The callback captures nothing, so it needs no
    // alive check.
    shop->getEventManager().addListener(TapjoyIntegration::EVENT_ON_CONTENT_DISMISS, [](engine::EventCustom*) {
        GameManager::getInstance()->reqGetOfferwallRewardList(false, false, nullptr);
        TapjoyIntegration::isAvailableOffers();
    });
}

void CloverShopDialog::showOfferButtons(AnimationPlayer* root, bool saleLook)
{
    if (!root)
        return;
    // The configuration wins over the look: when hidden is true both parts go dark, otherwise
    // exactly one shows. For example, saleLook true shows the sale button and hides the plain one.
    const bool hidden = ConfigInfo::getInstance()->getSkyflagType() == SKYFLAG_HIDDEN;
    root->setPartVisible(OFFER_BUTTON, !hidden && !saleLook);
    root->setPartVisible(OFFER_SALE_BUTTON, !hidden && saleLook);
}

void CloverShopDialog::updateOfferButton(bool saleLook)
{
    showOfferButtons(_mainPlayer, saleLook);
}

// Hides both buttons whatever the configuration says. A later updateOfferButton can show one
// again, since no state is kept here.
void CloverShopDialog::disableOfferButton()
{
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible(OFFER_BUTTON, false);
    _mainPlayer->setPartVisible(OFFER_SALE_BUTTON, false);
}

void CloverShopDialog::openOfferwall(BaseDialog* shop)
{
    // Outside Japanese the SDK shows its own content and the shop's tappable state is left alone,
    // so this path needs no shop pointer.
    if (LocalizedManager::getInstance()->getLangId() != LANG_JAPANESE) {
        TapjoyIntegration::showOffers();
        return;
    }
    if (!shop)
        return;
    const ConfigInfo* config = ConfigInfo::getInstance();
    const bool skyflag = config->checkConfigON(ConfigInfo::SKYFLAG);
    const bool rewardAds = config->checkConfigON(ConfigInfo::GREE_ADS_SW);
    // One press, one page: the shop is busy from the request until its page has closed.
    shop->setTapable(false);
    const std::weak_ptr<bool> alive = shop->getAliveHandle();
    // Both tests matter: the handle guards the pointer, and a shop that is closing must neither
    // open a page nor take taps again.
    const auto stands = [shop, alive] { return !alive.expired() && !shop->isClosing(); };
    const auto takeTapsAgain = [shop, stands] {
        if (stands())
            shop->setTapable(true);
    };
    // Runs when the reward request calls back, so everything tested at the tap may have changed.
    // Every way out of it with the shop still standing either opens a page or gives the taps back;
    // a new early return must do so too, or the shop stays deaf.
    const auto openPage = [shop, stands, takeTapsAgain, skyflag, rewardAds] {
        if (!stands())
            return;
        // A page would land on another scene's dialog layer, or over the page already open.
        if (!shop->isRunning() || isAdsPageOpen()) {
            takeTapsAgain();
            return;
        }
        // Skyflag has precedence: with both switches on, its page is the one opened.
        const std::string url = skyflag     ? CommonUtil::getSkyflagUrl()
                                : rewardAds ? CommonUtil::getGreeAdsUrl(false)
                                            : std::string();
        const auto closed = [takeTapsAgain](EResultCode) { takeTapsAgain(); };
        // The page's close callback normally restores the taps. If the page did not open, that is
        // done here instead.
        if (!BaseDialog::openDialog(GreeAdsDialog::createWithUrl(url), closed, 0))
            takeTapsAgain();
    };
    GameManager::getInstance()->reqGetOfferwallRewardList(skyflag, rewardAds, openPage);
}

void CloverShopDialog::close(EResultCode code)
{
    // Dismissed before the base close, while the shop and its listeners are still in place.
    TapjoyIntegration::dismissContent();
    CloverBaseDialog::close(code);
}

// The callbacks are prepared first and started at the bottom: the event check runs the clover
// check, which receives openConfirm to carry on. The player may leave during either step, hence
// the alive test at the start of openConfirm.
void CloverShopDialog::openConfirmDialog(int commodityId, bool discount)
{
    if (!isTapable())
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    const auto watch = [this, alive](EResultCode code) {
        if (alive.expired())
            return;
        // OK and REOPEN pass through unchanged, so the opener sees the confirmation's own result.
        // RESULT_NOT_BOUGHT becomes CANCEL, and any other code, such as a plain cancel, leaves the
        // shop open.
        if (code == E_RESULT_REOPEN || code == E_RESULT_OK)
            close(code);
        // A purchase over with nothing bought ends the visit as if the shop were left.
        else if (code == CloverBuyConfirmBaseDialog::RESULT_NOT_BOUGHT)
            close(E_RESULT_CANCEL);
    };
    const auto openConfirm = [this, alive, commodityId, discount, watch] {
        if (alive.expired())
            return;
        if (commodityId == COMMODITY_REFILL) {
            openDialogToFront(CloverBuyConfirmDialog::createWithDiscountFlg(discount), watch);
            return;
        }
        // Only the endless clover is tested for maintenance here, at the last moment before its
        // confirmation. The notice has no callback, so the shop stays open behind it.
        if (NoticeInfo::getInstance()->isMaintenanceWithCommodityId(COMMODITY_ENDLESS)) {
            openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
            return;
        }
        openDialogToFront(CloverBuyEndlessConfirmDialog::createWithDiscountFlg(discount), watch);
    };
    doProcWithEventCheck(
        this, [this, commodityId, openConfirm] { checkCloverNumAtBuyingClover(commodityId, openConfirm, nullptr); },
        false);
}

void CloverShopDialog::openFriendAskDialog()
{
    if (!isTapable())
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    // Only SEARCH_CODE closes the shop, handing that code on to the opener; any other result
    // returns the player to the shop.
    openDialogToFront(FriendAskDialog::create(), [this, alive](EResultCode code) {
        if (!alive.expired() && code == FriendAskDialog::SEARCH_CODE)
            close(code);
    });
}

void CloverShopDialog::onVideoTapped()
{
    if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    // Turned off before the tracking dialog opens, so a second tap cannot start a second video
    // flow.
    if (AnimationPlayer* panel = partPlayer(PANEL))
        panel->enabledButton(VIDEO_BUTTON, false);
    // The flag tells afterwards whether this video's clover reached my clovers or the gift box.
    _videoClover = false;
    // The listener has to be in place before the server is asked for the bonus, because
    // afterPlayVideoCallBack reads the flag when the answer arrives.
    _eventManager.addOneTimeListener(EventName::EVENT_ADD_CLOVER_BY_TAPJOY,
                                     [this](engine::EventCustom*) { _videoClover = true; });
    const std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::openTrackingCheckDialog(this, [this, alive] {
        if (!alive.expired())
            playVideo();
    });
}

void CloverShopDialog::playVideo()
{
    // Asked again because the ad may have gone since init, for example while the tracking dialog
    // was open.
    IronSourceManager* ads = IronSourceManager::getInstance();
    if (!ads->isRewardVideoClover()) {
        // No video to show: nothing was asked of the server, so no clover is announced; the button stays off.
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                        getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                        nullptr);
        return;
    }
    // The overlay stays up until afterPlayVideo's delayed step closes it, so a path that starts
    // the video must end in the dismiss event.
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("CloverShopDialog");
    // Both listeners are registered before the delayed start below, so that neither the opening
    // nor the end of the video can be missed. An event without a value counts as not rewarded.
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
        afterPlayVideo(value && value->asInt() != 0);
    });
    _eventManager.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [](engine::EventCustom*) {
        HttpInfo::getInstance()->reqTapjoyMovieBonus(MOVIE_OPENED, nullptr);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    CommonUtil::Delay(this, [] { IronSourceManager::getInstance()->rewardVideoClover(); }, VIDEO_DELAY_SECONDS);
}

// Sends the status in every case, but continues only if asked to and the shop is still alive. The
// answer's content is not read.
void CloverShopDialog::requestMovieBonus(int status, bool thenCallBack)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqTapjoyMovieBonus(status, [this, alive, thenCallBack](HttpData*) {
        if (thenCallBack && !alive.expired())
            afterPlayVideoCallBack();
    });
}

void CloverShopDialog::afterPlayVideo(bool rewarded)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(
        this,
        [this, alive, rewarded] {
            LoadModalWnd::close();
            // Three outcomes: rewarded and accepted sends MOVIE_GRANTED at once; rewarded but not
            // accepted shows a message and sends MOVIE_NO_REWARD without a follow-up; not rewarded
            // shows the error first and sends its request when that message closes.
            if (rewarded && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                requestMovieBonus(MOVIE_GRANTED, true);
            } else if (rewarded) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                requestMovieBonus(MOVIE_NO_REWARD, false);
            } else {
                // The server decides the grant: a video that failed still asks for it once the error is read.
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [this, alive](EResultCode) {
                                                    if (!alive.expired())
                                                        requestMovieBonus(MOVIE_GRANTED, true);
                                                });
            }
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

void CloverShopDialog::afterPlayVideoCallBack()
{
    // The flag is cleared before the event goes out, so listeners already see it false. The event
    // is the one init listens to for the clover limit.
    if (_videoClover) {
        _videoClover = false;
        EventManager::dispatch(EventName::EVENT_ADD_CLOVER);
        return;
    }
    // The clover went to the gift box.
    openDialogToFront(MapVideoRewardDialog::createWithCommodityId(COMMODITY_REFILL, 1), nullptr);
}
