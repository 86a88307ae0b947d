package jp.co.brightmoor.pomuland.pomupomu;

/** Stand-in of the composer's result receiver: reports the composer's outcome to the library. */
public final class TwitterComposerResultReceiver {
    private TwitterComposerResultReceiver() {}

    private static native void nativeTwitterShareWithResultCallback(boolean success);

    public static void fireShareWithResult(boolean success) {
        StandIn.deliver(() -> nativeTwitterShareWithResultCallback(success));
    }
}
