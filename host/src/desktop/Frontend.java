package desktop;

import java.nio.file.Path;

/**
 * Everything that the host shows to the player or learns from the desktop. The game's main thread calls it, so no
 * operation may block; call-backs may come on any thread.
 */
public interface Frontend {
    /** Told once how a rewarded video has ended. */
    interface VideoListener {
        void onEnded(boolean skipped);
    }

    void tell(String message);

    /**
     * Tells the player why the game cannot start, and returns once they have closed the message. It has no window to
     * show it over, and nothing else runs.
     */
    default void farewell(String message) {
        tell(message);
    }

    void askToQuit(String question, String cancelText, Runnable onConfirmed);

    boolean isOnline();

    boolean isVideoReady();

    void playVideo(VideoListener listener);

    void open(Path picture);
}
