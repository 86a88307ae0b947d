#pragma once
// Analytics of the Java layer: business events, the remote-push switch and
// in-app message triggers, each one static call on the analytics class.

class FirebaseManager {
public:
    /// The singleton, created on first use and never destroyed.
    static FirebaseManager* getInstance();
    virtual ~FirebaseManager() = default;

    /// Applies the remote-push switch of the local settings; once at start.
    void init();
    /// Turns remote push on or off.
    void setEnableRemotePush(bool enabled);
    /// Rubies spent on a commodity: its event name and price; nothing for a commodity without a name.
    void commodityEvent(int commodityId);
    /// Coins bought for rubies.
    void buyCoinEvent(int rubies);
    void serialGachaEvent();
    void startGachaEvent();
    void boxEvent();
    void shareByRecordEvent();
    void shareByStageEvent();
    void shareByScoreEvent();
    void shareByEnergyEvent();
    void watchVideoEvent();
    void pomuLevelUpEvent();
    /// Every first clear of the newest normal stage.
    void levelVictoryEvent(int stageId);
    /// Every first clear of the newest dinner stage.
    void dinnerLevelVictoryEvent(int stageId);
    void inAppMessagingStartUpEvent();
    void inAppMessagingStageClearEvent();
    void inAppMessagingStageFailedEvent();

private:
    FirebaseManager() = default;
};
