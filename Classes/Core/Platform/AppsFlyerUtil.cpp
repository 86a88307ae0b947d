/*
 * Turns game actions into named in-app events and sends them through track() to the plug-in
 * installed at that moment. Store purchases go through trackPurchase(), which adds the product's
 * id, currency and price and follows up with the overall purchase event. init() configures the
 * plug-in, registers the attribution handlers and starts it. The handlers run on the main thread
 * and leave invite data and the special event code in GameManager for other code to read.
 */
#include "Core/Platform/AppsFlyerUtil.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/Platform/AppsFlyerPlugin.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/CommodityInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Master/CommodityMast.h"
#include "Master/PurchaseProductMast.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <cstdio>

namespace {

constexpr const char* QUANTITY = "af_quantity";
constexpr const char* CONTENT_ID = "af_content_id";
constexpr const char* CURRENCY_KEY = "af_currency";
constexpr const char* REVENUE = "af_revenue";
constexpr const char* EVENT_CODE = "af_event_code";
constexpr int SHOP_TYPE_SUGOI_KOTOBUKI = 11;
constexpr int SHOP_TYPE_KOTOBUKI = 2;

void track(const std::string& name, const engine::ValueMap& values = {})
{
    // The plug-in is fetched for each event and not kept, so one installed later receives the
    // events from then on.
    AppsFlyerPlugin::get()->trackEvent(name, values);
}

// Sends two events for one purchase: the named one with the product's values, then "purchase_all"
// without any. Totals that add both names would count the purchase twice.
void trackPurchase(const std::string& name, const PurchaseProductMast& product)
{
    engine::ValueMap values;
    values[CONTENT_ID] = engine::Value(product.purchaseId);
    values[CURRENCY_KEY] = engine::Value(AppsFlyerUtil::CURRENCY);
    // The amount is in yen and has to agree with CURRENCY, which is sent beside it.
    values[REVENUE] = engine::Value(product.displayYen);
    track(name, values);
    AppsFlyerUtil::measurePurchaseEvent();
}

std::string formatted(const char* format, int n)
{
    // The longest result, "dinner_%d_victory" with an 11-character number, takes 26 characters, so
    // 64 is enough; snprintf would cut a longer name, not overrun the buffer.
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

/// The plug-in calls back on a thread of its own; the game manager belongs to the main thread.
AppsFlyerPlugin::DataCallback onMainThread(void (*handler)(const engine::ValueMap&))
{
    // The inner lambda copies the data, because it runs after the plug-in's call has returned and
    // the reference may be gone by then.
    return [handler](const engine::ValueMap& data) {
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [handler, data] { handler(data); });
    };
}

void storeSpecialEventCode(const engine::ValueMap& data)
{
    // Data without the key leaves the code stored earlier as it is.
    auto code = data.find(EVENT_CODE);
    if (code != data.end())
        GameManager::getInstance()->setSpecialEventCode(code->second.asString());
}

} // namespace

void AppsFlyerUtil::init()
{
    auto* plugin = AppsFlyerPlugin::get();
    const auto& settings = PlatformSettings::getInstance();
    plugin->stop(false);
    plugin->setDebugLog(false);
    plugin->setUninstallSandbox(false);
    plugin->setDevKey(settings.appsFlyerDevKey);
    plugin->setCurrencyCode(CURRENCY);
    plugin->setInviteOneLinkTemplateId(settings.appsFlyerOneLinkTemplateId);
    plugin->setConversionDataCallbacks(onMainThread(&AppsFlyerUtil::onConversionDataSuccess), [](const std::string&) {});
    plugin->setAppOpenAttributionCallbacks(onMainThread(&AppsFlyerUtil::onAppOpenAttribution),
                                           [](const std::string&) {});
    plugin->setUninstallSenderId(settings.appsFlyerUninstallSenderId);
    // Started last, so that the key, the currency and the callbacks are in place before
    // attribution data can arrive.
    plugin->start();
}

void AppsFlyerUtil::measureEvent(const std::string& name)
{
    track(name);
}

void AppsFlyerUtil::measureIntEvent(const std::string& name, int n)
{
    track(name, {{QUANTITY, engine::Value(n)}});
}

void AppsFlyerUtil::measureSpentCreditEvent(const std::string& name, int n)
{
    track(name, {{QUANTITY, engine::Value(n)}});
}

void AppsFlyerUtil::measureBuyRubyEvent(int purchaseId)
{
    const PurchaseProductMast* product = PurchaseProductInfo::getInstance()->GetPurchaseProductMast(purchaseId);
    if (!product)
        return;
    // Only two shop types have a name of their own; any other shop type is sent as plain
    // "purchase".
    const char* name = product->shopType == SHOP_TYPE_SUGOI_KOTOBUKI ? "purchase_sugoikotobuki"
                       : product->shopType == SHOP_TYPE_KOTOBUKI    ? "purchase_kotobuki"
                                                                    : "purchase";
    trackPurchase(name, *product);
}

void AppsFlyerUtil::measureBuyPackEvent(int purchaseId)
{
    const PurchaseProductInfo* info = PurchaseProductInfo::getInstance();
    const PurchaseProductMast* product = info->GetPurchaseProductMast(purchaseId);
    if (!product)
        return;
    // This name stands for pack types without a case below. A new pack type is therefore reported
    // as a normal pack until it gets a case.
    const char* name = "purchase_normalpack";
    switch (info->getPackType(product)) {
    case PACK_BEGINNER: name = "purchase_beginnerpack"; break;
    case PACK_REAL_GOODS_EVENT:
    case PACK_EVENT: name = "purchase_eventpack_area"; break;
    case PACK_COIN: name = "purchase_eventpack_coin"; break;
    case PACK_STAGE: name = "purchase_eventpack_stage"; break;
    case PACK_SCORE: name = "purchase_eventpack_score"; break;
    default: break;
    }
    trackPurchase(name, *product);
}

void AppsFlyerUtil::measurePurchaseEvent()
{
    track("purchase_all");
}

void AppsFlyerUtil::measureBuyCoinEvent(int rubies)
{
    measureIntEvent("buy_coin", rubies);
}

void AppsFlyerUtil::measureBuyDiseEvent(int rubies)
{
    measureIntEvent("buy_dise", rubies);
}

void AppsFlyerUtil::measureCommodityEvent(int commodityId)
{
    // Without a commodity row there is no price to send.
    const CommodityMast* commodity = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    if (!commodity)
        return;
    measureSpentCreditEvent(getCommodityEventName(commodityId), commodity->price);
}

void AppsFlyerUtil::measureSerialGachaEvent()
{
    track("buy_10ren_gacha");
}

void AppsFlyerUtil::measureStartGachaEvent()
{
    track("buy_start_gacha");
}

void AppsFlyerUtil::measureBoxEvent()
{
    track("buy_box_gacha");
}

void AppsFlyerUtil::measureLevelVictoryEvent(int stageId)
{
    // Stage 20 sends "level_victory" with quantity 20 and then "level_20_victory"; stage 21 sends
    // only the first.
    measureIntEvent("level_victory", stageId);
    if (isMilestoneStage(stageId))
        track(formatted("level_%d_victory", stageId));
}

void AppsFlyerUtil::measureDinnerLevelVictoryEvent(int stageId)
{
    // Stage 40 sends "dinner_40_victory", stage 41 sends nothing.
    if (stageId % 20 == 0)
        track(formatted("dinner_%d_victory", stageId));
}

void AppsFlyerUtil::measureStageClearEvent(int stageId)
{
    // This pair is separate from isMilestoneStage(), so changing the milestones does not change
    // these events.
    if (stageId == 20 || stageId == 40)
        track(formatted("stage_%d_clear", stageId));
}

void AppsFlyerUtil::measureShareByRecordEvent()
{
    track("share_by_record");
}

void AppsFlyerUtil::measureShareByStageEvent()
{
    track("share_by_stage");
}

void AppsFlyerUtil::measureShareByScoreEvent()
{
    track("share_by_score");
}

void AppsFlyerUtil::measureShareByEnergyEvent()
{
    track("share_by_energy");
}

void AppsFlyerUtil::measureWatchVideoEvent()
{
    track("get_energy_by_watch_video_ad");
}

void AppsFlyerUtil::measureLoginConnectEvent()
{
    // Without player data the link kind is unknown, so no event is sent.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    if (me->getAccountLinkType() == 3)
        track("login_by_apple");
    else if (me->getAccountLinkType() == 2)
        track("login_by_google");
}

void AppsFlyerUtil::measurePomuLevelUpEvent()
{
    track("chara_levelup");
}

void AppsFlyerUtil::measurePomuRollingEvent()
{
    track("chara_roll");
}

// Several ids may share one name, as 301 and 311 do, so the name alone does not identify the
// commodity. Renaming one also changes what analytics receives.
std::string AppsFlyerUtil::getCommodityEventName(int commodityId)
{
    switch (commodityId) {
    case 1:
    case 20: return "currency_gacha";
    case 10: return "buy_gacha";
    case 11: return "gachapo_gacha";
    case 41:
    case 42: return "spotlight_gacha";
    case 101:
    case 111: return "buy_energy";
    case 201: return "stage_continue";
    case 202: return "stage_continue_2nd";
    case 211: return "stage_event_continue_1";
    case 212: return "stage_event_continue_2";
    case 213: return "stage_event_continue_3";
    case 214: return "stage_event_continue_4";
    case 301:
    case 311: return "use_readyitem_castanet";
    case 302:
    case 312: return "use_readyitem_rainbow";
    case 303:
    case 313: return "use_readyitem_linecircle";
    case 304:
    case 314: return "use_readyitem_balloon";
    case 401:
    case 411: return "use_puzzleitem_handbell";
    case 402:
    case 412: return "use_puzzleitem_tambourine";
    case 403:
    case 413: return "use_puzzleitem_xylophone";
    case 2101: return "use_clear_ticket";
    case 2200: return "use_bonus_max_drink";
    case 6000: return "buy_dinner_ticket";
    default: return "";
    }
}

// The steps widen with the stage id: 1, 3, 10 and 20 first, then multiples of 20 from 40 to 480,
// then multiples of 100 from 500. So 60 and 480 are milestones, while 30, 70, 490 and 520 are not,
// and the next one after 500 is 600.
bool AppsFlyerUtil::isMilestoneStage(int stageId)
{
    if (stageId == 1 || stageId == 3 || stageId == 10 || stageId == 20)
        return true;
    if (stageId >= 40 && stageId <= 480)
        return stageId % 20 == 0;
    return stageId >= 500 && stageId % 100 == 0;
}

void AppsFlyerUtil::onConversionDataSuccess(const engine::ValueMap& data)
{
    auto source = data.find("media_source");
    auto referrer = data.find("af_referrer_name");
    // Invite data is stored only when the install came from an app invite and names the inviter.
    // Otherwise the invite values already in the manager stay untouched.
    if (source != data.end() && referrer != data.end() && source->second.asString() == "af_app_invites") {
        auto campaign = data.find("campaign");
        auto* manager = GameManager::getInstance();
        // An invite without a campaign stores an empty event id, so the id of an earlier invite is
        // not paired with the new friend code.
        manager->setInviteEventId(campaign != data.end() ? campaign->second.asString() : std::string());
        manager->setInviteFriendCode(referrer->second.asString());
    }
    // Outside the condition above, because an install from any other source can carry an event
    // code too.
    storeSpecialEventCode(data);
}

void AppsFlyerUtil::onAppOpenAttribution(const engine::ValueMap& data)
{
    // Opening the app through a link does not change the stored inviter; that is taken from
    // install data alone.
    storeSpecialEventCode(data);
}
