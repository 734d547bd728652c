package com.common.android.systemfunction;

import desktop.Engine;
import desktop.Frontend;
import desktop.Notices;
import desktop.Settings;
import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;

/** The system's services on the desktop: alerts, the album, the asset listing, and notices for what it lacks. */
public final class RKSystemFunction {
    private final Settings settings;
    private final Frontend frontend;
    private boolean multipleTouch;

    public RKSystemFunction(Settings settings, Frontend frontend) {
        this.settings = settings;
        this.frontend = frontend;
    }

    public native void nativeInit();

    public native void nativeDestroy();

    /** Only the quit question comes with a text for cancelling. */
    public void popAlertDialog(String message, String cancelText) {
        if (cancelText.isEmpty()) {
            frontend.tell(message);
        } else {
            frontend.askToQuit(message, cancelText, Engine::end);
        }
    }

    public void makeToast(String text) {
        frontend.tell(text);
    }

    public boolean checkNetworkAvailable() {
        return frontend.isOnline();
    }

    /** The album, which is made when first asked for. Empty when it cannot be made. */
    public String getSdCardPath() {
        try {
            Files.createDirectories(settings.album());
            return settings.album().toString();
        } catch (IOException failure) {
            System.err.println("Cannot make the album: " + failure);
            return "";
        }
    }

    /** A folder needs no index. */
    public void refreshDCIM(String path) {}

    /** The number of files in a folder inside the asset root; 0 for any other path. */
    public int listAssetFiles(String folder) {
        try {
            Path root = settings.assets().toRealPath();
            Path target = root.resolve(folder).toRealPath();
            return target.startsWith(root) ? countFiles(target) : 0;
        } catch (IOException | InvalidPathException noFolder) {
            return 0;
        }
    }

    // Without a stream, whose first use would load the JDK's machinery of method handles, which the JVM then holds.
    private static int countFiles(Path folder) throws IOException {
        int count = 0;
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(folder)) {
            for (Path entry : entries) {
                if (Files.isRegularFile(entry)) {
                    ++count;
                }
            }
        }
        return count;
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        multipleTouch = enabled;
        Engine.setMultiTouch(enabled);
    }

    public boolean isMultipleTouchEnabled() {
        return multipleTouch;
    }

    public boolean isTabletAvailable() {
        return false;
    }

    public float densityScale() {
        return 1;
    }

    public void showPrivacy() {
        frontend.tell(Notices.PRIVACY);
    }

    public void showMoreGame() {
        frontend.tell(Notices.NO_MORE_GAMES);
    }

    public void rating() {
        frontend.tell(Notices.NO_RATING);
    }

    public void go2MarketDetail(String id) {
        frontend.tell(Notices.NO_STORE);
    }

    public void contactUs() {
        frontend.tell(Notices.NO_MAIL);
    }

    public void sendMailByIntent(String subject, String body) {
        contactUs();
    }

    public void sendEmailAndAssetPic(String subject, String body, String picture) {
        contactUs();
    }

    public void sendEmailAndFilePic(String subject, String body, String picture) {
        contactUs();
    }

    /** There is never any news. */
    public void newsBlast() {}
}
