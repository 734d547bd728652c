package com.common.android.social_network;

import desktop.Frontend;
import java.nio.file.Path;

/** Sharing on the desktop: the saved picture opens in the player's own viewer. */
public final class SocialNetworkCenter {
    private final Frontend frontend;

    public SocialNetworkCenter(Frontend frontend) {
        this.frontend = frontend;
    }

    public native void nativeInit();

    public void shareWithImage(String path) {
        // An absolute path cannot be mistaken for an option or an address.
        frontend.open(Path.of(path).toAbsolutePath());
    }
}
