package desktop;

/** The native engine, as the application sees it. Any thread may call what follows {@link #run}. */
public final class Engine {
    /** The exit status of a run that did not start because another running game is using the same saves. */
    public static final int ALREADY_RUNNING = 3;

    private static volatile Runnable backWhileCovered;

    private Engine() {}

    /** Loads the library, which creates the game's application delegate. */
    public static void load(boolean verbose) {
        System.setProperty("engine.verbose", Boolean.toString(verbose));
        System.loadLibrary("sunpetal");
    }

    /**
     * Runs the frame loop until the game ends, which makes the caller the game's main thread.
     *
     * @param size as in "640x1136", or null for a window that fits the desktop
     * @return the exit status
     */
    public static native int run(String title, String assetRoot, String dataFolder, String size);

    /** Ends the game as closing its window does. */
    public static native void end();

    public static native void setMultiTouch(boolean on);

    /** While a dialog covers the game, its frames go on but it gets no input. */
    public static native void setCovered(boolean covered);

    /**
     * What the back key does when it is released in the game's window while a dialog covers it, as when the player has
     * clicked the window beside the dialog: what the dialog does with the key when it has the keyboard itself.
     */
    public static void setBackWhileCovered(Runnable action) {
        backWhileCovered = action;
    }

    /** Called by the engine, on its main thread. */
    private static void backWhileCovered() {
        Runnable action = backWhileCovered;
        if (action != null) {
            action.run();
        }
    }

    /** Left, top, width and height of the game's window on the desktop, in pixels. */
    public static native float[] windowBounds();
}
