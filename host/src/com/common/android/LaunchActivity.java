package com.common.android;

import com.common.android.social_network.SocialNetworkCenter;
import com.common.android.systemfunction.RKSystemFunction;
import com.common.android.systemfunction.moregame.MoreGamesJni;
import com.quidlo.libdorva.ads.QDAdsManager;
import com.quidlo.libdorva.moregame.QDMoreGame;
import desktop.Engine;
import desktop.Frontend;
import desktop.Notices;
import desktop.Settings;
import desktop.swing.SwingFrontend;
import org.marvendo.libray.analyticssdk.RKAnalytics;

/** The application: loads the game's library, sets the bridges up and starts the frame loop. */
public final class LaunchActivity {
    private static final int USAGE_ERROR = 2;

    private final RKSystemFunction system;

    /** Leaves the game ready to launch. */
    public LaunchActivity(Settings settings, Frontend frontend) {
        Engine.load(settings.verbose());
        nativeInit();
        system = new RKSystemFunction(settings, frontend);
        system.nativeInit();
        new QDAdsManager(frontend).navtiveInit();
        new RKAnalytics(settings.verbose()).nativeInit();
        new SocialNetworkCenter(frontend).nativeInit();
        new QDMoreGame(frontend).nativeInit();
        new MoreGamesJni(frontend).nativeInit();
    }

    public void destroy() {
        system.nativeDestroy();
    }

    private native void nativeInit();

    public static void main(String[] arguments) {
        // Leaving by exit also takes down a dialog that is still open.
        System.exit(play(arguments));
    }

    private static int play(String[] arguments) {
        Settings settings;
        try {
            settings = Settings.parse(arguments);
        } catch (IllegalArgumentException mistake) {
            System.err.println(mistake.getMessage());
            return USAGE_ERROR;
        }
        return play(settings, new SwingFrontend(settings.assets()));
    }

    /** Runs the game to its end, and answers the exit status. */
    public static int play(Settings settings, Frontend frontend) {
        LaunchActivity activity = new LaunchActivity(settings, frontend);
        int status =
                Engine.run(Settings.TITLE, settings.assets().toString(), settings.data().toString(), settings.size());
        activity.destroy();
        // The engine has said so on standard error, which a player who started the game from a menu never sees.
        if (status == Engine.ALREADY_RUNNING) {
            frontend.farewell(Notices.ALREADY_RUNNING);
        }
        return status;
    }
}
