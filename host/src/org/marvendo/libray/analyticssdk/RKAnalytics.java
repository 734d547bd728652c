package org.marvendo.libray.analyticssdk;

import java.util.HashMap;
import java.util.TreeMap;

/** Analytics that go to the verbose log, and nowhere else. */
public final class RKAnalytics {
    private final boolean verbose;
    private boolean debugMode;

    public RKAnalytics(boolean verbose) {
        this.verbose = verbose;
    }

    public native void nativeInit();

    public void sendEvent(String category, String event, String value) {
        log(event + " = " + value);
    }

    public void sendEvent(String event, String value, HashMap<String, String> details) {
        log(event + " = " + value + " " + new TreeMap<>(details));
    }

    public void endSession() {
        log("end");
    }

    public void setDebugMode(boolean debug) {
        debugMode = debug;
    }

    public boolean getDebugMode() {
        return debugMode;
    }

    private void log(String line) {
        if (verbose) {
            System.err.println("analytics: " + line);
        }
    }
}
