#pragma once
// Rewarded videos and interstitials of the Java layer's ads SDK, and the
// switches the server and the Java layer set. The Java layer sets the
// availability and reward flags from its own thread, so those two are atomic.

#include <atomic>
#include <string>

class IronSourceManager {
public:
    /// The player's billing status as the server reports it ("billingStatus").
    enum EBillingStatus : int {};

    static constexpr const char* PLACEMENT_CLOVER = "Clover";
    static constexpr const char* PLACEMENT_MAP_RUBY = "MapRuby";
    static constexpr const char* PLACEMENT_DINNER_MAP = "DinnerMap";
    static constexpr const char* PLACEMENT_LEVEL_START = "Level_Start";
    static constexpr const char* PLACEMENT_CLOVER_ALL = "CloverAll";
    static constexpr const char* PLACEMENT_MAP_UNLOCK = "MapUnlock";
    static constexpr const char* PLACEMENT_DINNER_MAP_UNLOCK = "DinnerMapUnlock";
    static constexpr const char* PLACEMENT_CRAFT_CHEER = "Craft_Cheer";
    static constexpr const char* PLACEMENT_SUGOROKU = "Sugoroku";
    static constexpr const char* PLACEMENT_AFTER_NOTICE = "After_Notice";
    /// Payload engine int: 1 the video ran to its end, 0 it failed.
    static constexpr const char* EVENT_ON_CONTENT_DISMISS = "event_IronSourceOnContentDismiss";
    /// Payload engine int 1.
    static constexpr const char* EVENT_ON_VIDEO_OPEN = "event_IronSourceOnVideoOpen";

    /// The singleton, created on first use and never destroyed.
    static IronSourceManager* getInstance();
    virtual ~IronSourceManager() = default;

    virtual bool getInit() const { return _init; }
    virtual void setInit(bool v) { _init = v; }
    virtual bool getVideoAvailable() const { return _videoAvailable; }
    virtual void setVideoAvailable(bool v) { _videoAvailable = v; }
    virtual bool getIsVideoReceiveReward() const { return _videoReceiveReward; }
    virtual void setIsVideoReceiveReward(bool v) { _videoReceiveReward = v; }
    virtual bool getIsMapReward() const { return _mapReward; }
    virtual void setIsMapReward(bool v) { _mapReward = v; }
    virtual bool getIsDinnerMapReward() const { return _dinnerMapReward; }
    virtual void setIsDinnerMapReward(bool v) { _dinnerMapReward = v; }
    virtual bool getIsCloverReward() const { return _cloverReward; }
    virtual void setIsCloverReward(bool v) { _cloverReward = v; }
    virtual bool getIsItemReward() const { return _itemReward; }
    virtual void setIsItemReward(bool v) { _itemReward = v; }
    virtual bool getIsCloverAllPresent() const { return _cloverAllPresent; }
    virtual void setIsCloverAllPresent(bool v) { _cloverAllPresent = v; }
    virtual bool getIsMapUnlockKeyReward() const { return _mapUnlockKeyReward; }
    virtual void setIsMapUnlockKeyReward(bool v) { _mapUnlockKeyReward = v; }
    virtual bool getIsDinnerMapUnlockKeyReward() const { return _dinnerMapUnlockKeyReward; }
    virtual void setIsDinnerMapUnlockKeyReward(bool v) { _dinnerMapUnlockKeyReward = v; }
    virtual bool getIsCraftHelpAllSend() const { return _craftHelpAllSend; }
    virtual void setIsCraftHelpAllSend(bool v) { _craftHelpAllSend = v; }
    virtual bool getIsSugorokuReward() const { return _sugorokuReward; }
    virtual void setIsSugorokuReward(bool v) { _sugorokuReward = v; }

    /// Starts the ads SDK with the billing status and player id; only the first call acts.
    void init(int billingStatus, const std::string& playerId);
    /// Shows a rewarded video of a placement.
    void rewardVideo(const std::string& placement);
    /// Whether a video can be shown for a placement.
    [[nodiscard]] bool isRewardVideo(const std::string& placement);

    void rewardVideoClover();
    [[nodiscard]] bool isRewardVideoClover();
    /// The commodity is not used.
    void rewardVideoMap(bool dinnerMap, int commodityId);
    [[nodiscard]] bool isRewardVideoMap(bool dinnerMap);
    void rewardVideoGameStart();
    [[nodiscard]] bool isRewardVideoGameStart();
    void rewardVideoCloverAll();
    [[nodiscard]] bool isRewardVideoCloverAll();
    void rewardVideoMMapUnlock(bool dinnerMap);
    [[nodiscard]] bool isRewardVideoMapUnlock(bool dinnerMap);
    void rewardVideoCraftCheer();
    [[nodiscard]] bool isRewardVideoCraftCheer();
    void rewardVideoSugoroku();
    [[nodiscard]] bool isRewardVideoSugoroku();

    /// Shows an interstitial of a placement.
    void interstitial(const std::string& placement);
    /// Shows the "After_Notice" interstitial.
    void interstitialAfterNotice();
    /// Always true on this platform.
    [[nodiscard]] bool isInterstitial(const std::string& placement) const;
    /// Loads an interstitial.
    void loadInterstitial();

    /// A video opened: posts EVENT_ON_VIDEO_OPEN with 1. Any thread.
    void onOpenVideo();
    /// A video closed at its end: posts EVENT_ON_CONTENT_DISMISS with 1. Any thread.
    void onVideoCompleted();
    /// A video failed: posts EVENT_ON_CONTENT_DISMISS with 0 and the error report. Any thread.
    void onVideoError(const std::string& error);
    /// The video earned its reward. Any thread.
    void onVideoReceiveReward();

private:
    IronSourceManager() = default;

    bool _init = false;
    std::atomic<bool> _videoAvailable{false};
    std::atomic<bool> _videoReceiveReward{false};
    bool _mapReward = false;
    bool _dinnerMapReward = false;
    bool _cloverReward = false;
    bool _itemReward = false;
    bool _cloverAllPresent = false;
    bool _mapUnlockKeyReward = false;
    bool _dinnerMapUnlockKeyReward = false;
    bool _craftHelpAllSend = false;
    bool _sugorokuReward = false;
};
