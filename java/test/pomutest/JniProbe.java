package pomutest;

/** Static methods the native tests call through JniHelper, one per argument and result type. */
public final class JniProbe {
    private static String lastCall = "";

    private JniProbe() {}

    public static void record(String text, int number) { lastCall = text + ":" + number; }
    public static String lastCall() { return lastCall; }
    public static boolean not(boolean value) { return !value; }
    public static int twice(int value) { return value * 2; }
    public static long widen(long value, int shift) { return value << shift; }
    public static float half(float value) { return value / 2f; }
    public static double third(double value) { return value / 3.0; }
    public static String echo(String text) { return text; }
    public static int length(String text) { return text.codePointCount(0, text.length()); }
    public static String join(String[] parts) { return String.join("|", parts); }
    public static String describe(boolean b, int i, long l, float f, double d, String s) {
        return b + "," + i + "," + l + "," + f + "," + d + "," + s;
    }
    public static String nothing() { return null; }
    public static int fails(int value) { throw new IllegalStateException("probe failure " + value); }
    public static String failsWithText() { throw new IllegalStateException("probe failure"); }
    public static boolean failsWithFlag() { throw new IllegalStateException("probe failure"); }
}
