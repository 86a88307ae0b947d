package jp.co.brightmoor.pomuland.pomupomu;

/**
 * Stand-in of the store billing layer: answers purchases and the unconsumed
 * list with what a test scripted, through the library's native entries.
 */
public final class BillingManager {
    private static Integer purchaseResult;
    private static String purchaseRecord = "";
    private static String purchaseSignature = "";
    private static Boolean unConsumedSuccess;
    private static String[] unConsumedRecords = new String[0];

    private BillingManager() {}

    private static native void nativePurchaseCallback(int result, String first, String second);
    private static native void nativeSetUnConsumedItemCallback(boolean success, String[] records);
    private static native void saveReceipt(String productId, String receipt, String signature);

    /** The next purchase stores this receipt (result 1) and reports the result. */
    public static synchronized void setPurchaseAnswer(int result, String record, String signature) {
        purchaseResult = result;
        purchaseRecord = record;
        purchaseSignature = signature;
    }

    /** The next unconsumed-item query answers with these records ("record###signature"). */
    public static synchronized void setUnConsumedAnswer(boolean success, String[] records) {
        unConsumedSuccess = success;
        unConsumedRecords = records;
    }

    static synchronized void resetAnswers() {
        purchaseResult = null;
        unConsumedSuccess = null;
        unConsumedRecords = new String[0];
    }

    static synchronized void answerPurchase(String productId) {
        if (purchaseResult == null) return;
        final int result = purchaseResult;
        final String record = purchaseRecord;
        final String signature = purchaseSignature;
        StandIn.deliver(() -> {
            if (result == 1) saveReceipt(productId, record, signature);
            nativePurchaseCallback(result, record, signature);
        });
    }

    static synchronized void answerUnConsumed() {
        if (unConsumedSuccess == null) return;
        final boolean success = unConsumedSuccess;
        final String[] records = unConsumedRecords;
        StandIn.deliver(() -> nativeSetUnConsumedItemCallback(success, records));
    }

    public static void firePurchaseCallback(int result, String first, String second) {
        StandIn.deliver(() -> nativePurchaseCallback(result, first, second));
    }

    public static void fireUnConsumedItemCallback(boolean success, String[] records) {
        StandIn.deliver(() -> nativeSetUnConsumedItemCallback(success, records));
    }

    public static void fireSaveReceipt(String productId, String receipt, String signature) {
        StandIn.deliver(() -> saveReceipt(productId, receipt, signature));
    }
}
