package jp.co.brightmoor.pomuland.pomupomu;

/** Stand-in of the analytics class: records every event the library sends. */
public final class FirebaseManager {
    private FirebaseManager() {}

    public static void setEnableRemotePush(boolean enabled) { StandIn.record("setEnableRemotePush", enabled); }
    public static void commodityEvent(String name, int price) { StandIn.record("commodityEvent", name, price); }
    public static void buyCoinEvent(int rubies) { StandIn.record("buyCoinEvent", rubies); }
    public static void levelVictoryEvent(int stageId) { StandIn.record("levelVictoryEvent", stageId); }
    public static void dinnerLevelVictoryEvent(int stageId) { StandIn.record("dinnerLevelVictoryEvent", stageId); }
    public static void serialGachaEvent() { StandIn.record("serialGachaEvent"); }
    public static void startGachaEvent() { StandIn.record("startGachaEvent"); }
    public static void boxEvent() { StandIn.record("boxEvent"); }
    public static void shareByRecordEvent() { StandIn.record("shareByRecordEvent"); }
    public static void shareByStageEvent() { StandIn.record("shareByStageEvent"); }
    public static void shareByScoreEvent() { StandIn.record("shareByScoreEvent"); }
    public static void shareByEnergyEvent() { StandIn.record("shareByEnergyEvent"); }
    public static void watchVideoEvent() { StandIn.record("watchVideoEvent"); }
    public static void pomuLevelUpEvent() { StandIn.record("pomuLevelUpEvent"); }
    public static void inAppMessagingStartUpEvent() { StandIn.record("inAppMessagingStartUpEvent"); }
    public static void inAppMessagingStageClearEvent() { StandIn.record("inAppMessagingStageClearEvent"); }
    public static void inAppMessagingStageFailedEvent() { StandIn.record("inAppMessagingStageFailedEvent"); }
}
