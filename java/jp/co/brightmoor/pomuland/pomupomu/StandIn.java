package jp.co.brightmoor.pomuland.pomupomu;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The memory of the Java layer's stand-ins: every call the library makes, with
 * its arguments, and the answers a test has set. Native entries are delivered
 * on the caller's thread or, when a test asks for it, on a fresh Java thread.
 */
public final class StandIn {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> texts = new HashMap<>();
    private static final Map<String, Boolean> flags = new HashMap<>();
    private static final Map<String, Long> numbers = new HashMap<>();
    private static volatile boolean otherThread = false;

    private StandIn() {}

    static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(',');
            line.append(describe(args[i]));
        }
        calls.add(line.append(')').toString());
    }

    private static String describe(Object arg) {
        if (!(arg instanceof String[])) return String.valueOf(arg);
        String[] items = (String[]) arg;
        StringBuilder text = new StringBuilder("[");
        for (int i = 0; i < items.length; ++i) {
            if (i > 0) text.append('|');
            text.append(items[i]);
        }
        return text.append(']').toString();
    }

    /** The calls recorded since the last take, one a line, oldest first; then forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Forgets calls and answers; entries go back to the caller's thread. */
    public static synchronized void reset() {
        calls.clear();
        texts.clear();
        flags.clear();
        numbers.clear();
        otherThread = false;
        BillingManager.resetAnswers();
    }

    public static synchronized void setText(String key, String value) { texts.put(key, value); }
    public static synchronized void setFlag(String key, boolean value) { flags.put(key, value); }
    public static synchronized void setNumber(String key, long value) { numbers.put(key, value); }
    static synchronized String text(String key) { return texts.getOrDefault(key, ""); }
    static synchronized boolean flag(String key) { return flags.getOrDefault(key, false); }
    static synchronized long number(String key) { return numbers.getOrDefault(key, 0L); }

    /** Native entries are called from a fresh Java thread (true) or the caller's (false). */
    public static void setOtherThread(boolean on) { otherThread = on; }

    static void deliver(Runnable entry) {
        if (!otherThread) {
            entry.run();
            return;
        }
        Thread worker = new Thread(entry, "java-layer-caller");
        worker.start();
        try {
            worker.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /** Loads the native library the entries live in (already in the process: links it to these classes). */
    public static void loadNativeLibrary(String path) { System.load(path); }

    /** The name of the thread an entry is delivered on: differs from the caller's while otherThread is on. */
    public static String deliveryThreadName() {
        final String[] name = new String[1];
        deliver(() -> name[0] = Thread.currentThread().getName());
        return name[0];
    }
}
