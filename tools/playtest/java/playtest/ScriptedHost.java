package playtest;

import com.common.android.LaunchActivity;
import desktop.Frontend;
import desktop.Settings;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** The real host behind a frontend that shows nothing and does as a script says. Its time passes in frames. */
public final class ScriptedHost implements Frontend {
    private static final int VIDEO_FRAMES = 60;

    private final List<String> shown = new ArrayList<>();
    private final LaunchActivity activity;
    private boolean online = true;
    private boolean videoReady = true;
    private boolean videoSkipped;
    private VideoListener video;
    private int videoFramesLeft;
    private Runnable quit;

    public ScriptedHost(String assets, String data) {
        activity = new LaunchActivity(Settings.inFolder(Path.of(assets), Path.of(data), null, false), this);
    }

    public void setOnline(boolean on) {
        online = on;
    }

    public void setVideo(boolean ready, boolean skipped) {
        videoReady = ready;
        videoSkipped = skipped;
    }

    public void advanceFrame() {
        if (video != null && --videoFramesLeft == 0) {
            VideoListener ended = video;
            video = null;
            ended.onEnded(videoSkipped);
        }
    }

    public void confirmQuit() {
        if (quit != null) {
            quit.run();
        }
    }

    /** The messages, questions and opened files since this was last asked. */
    public String[] takeShown() {
        String[] taken = shown.toArray(new String[0]);
        shown.clear();
        return taken;
    }

    public void destroy() {
        activity.destroy();
    }

    @Override
    public void tell(String message) {
        shown.add(message);
    }

    @Override
    public void askToQuit(String question, String cancelText, Runnable onConfirmed) {
        shown.add(question);
        quit = onConfirmed;
    }

    @Override
    public boolean isOnline() {
        return online;
    }

    @Override
    public boolean isVideoReady() {
        return videoReady;
    }

    @Override
    public void playVideo(VideoListener listener) {
        video = listener;
        videoFramesLeft = VIDEO_FRAMES;
    }

    @Override
    public void open(Path picture) {
        shown.add(picture.toString());
    }
}
