#pragma once
// Install attribution: starts the SDK, stores what its attribution data says
// about invites and special-event links, and sends the game's in-app events.

#include "engine/Value.h"

#include <string>

class PurchaseProductMast;

class AppsFlyerUtil {
public:
    static constexpr const char* CURRENCY = "JPY";

    /// Starts the SDK with the deployment settings and the four attribution callbacks; once at start.
    /// The success callbacks post their data to the main thread; the failures are ignored.
    static void init();

    /// An event without parameters.
    static void measureEvent(const std::string& name);
    /// An event with "af_quantity" = n.
    static void measureIntEvent(const std::string& name, int n);
    /// A ruby spending with "af_quantity" = n rubies.
    static void measureSpentCreditEvent(const std::string& name, int n);
    /// A verified store purchase of a product that is no pack, then "purchase_all"; nothing when the
    /// purchase id has no product row.
    static void measureBuyRubyEvent(int purchaseId);
    /// A verified store purchase of a pack, named by its pack type, then "purchase_all"; nothing when
    /// the purchase id has no product row.
    static void measureBuyPackEvent(int purchaseId);
    /// "purchase_all".
    static void measurePurchaseEvent();
    /// Coins bought for rubies.
    static void measureBuyCoinEvent(int rubies);
    /// Board-game dice bought for rubies.
    static void measureBuyDiseEvent(int rubies);
    /// Rubies spent on a commodity: its event name with its price; nothing without a commodity row.
    static void measureCommodityEvent(int commodityId);
    static void measureSerialGachaEvent();
    static void measureStartGachaEvent();
    static void measureBoxEvent();
    /// First clear of the newest normal stage: "level_victory", and the milestone event on milestones.
    static void measureLevelVictoryEvent(int stageId);
    /// First clear of the newest dinner stage: "dinner_%d_victory" on multiples of 20.
    static void measureDinnerLevelVictoryEvent(int stageId);
    /// Every stored normal-stage result: "stage_%d_clear" for stages 20 and 40.
    static void measureStageClearEvent(int stageId);
    static void measureShareByRecordEvent();
    static void measureShareByStageEvent();
    static void measureShareByScoreEvent();
    static void measureShareByEnergyEvent();
    static void measureWatchVideoEvent();
    /// After an account link: by my account-link kind (3 Apple, 2 Google), nothing otherwise.
    static void measureLoginConnectEvent();
    static void measurePomuLevelUpEvent();
    static void measurePomuRollingEvent();

    /// The commodity event name shared with analytics; empty for a commodity without one.
    [[nodiscard]] static std::string getCommodityEventName(int commodityId);
    /// Whether a stage id is a milestone of the stage-clear attribution event.
    [[nodiscard]] static bool isMilestoneStage(int stageId);

    // Attribution data, handled on the main thread (init posts the plug-in's callbacks there).

    /// Install attribution data: invite campaign and inviter, special event code.
    static void onConversionDataSuccess(const engine::ValueMap& data);
    /// App-open attribution data: special event code.
    static void onAppOpenAttribution(const engine::ValueMap& data);
};
