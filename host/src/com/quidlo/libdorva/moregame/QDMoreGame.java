package com.quidlo.libdorva.moregame;

import desktop.Frontend;
import desktop.Notices;

/** The store channel's more-games page and icon. There are no other games, so there is no icon. */
public final class QDMoreGame {
    private final Frontend frontend;

    public QDMoreGame(Frontend frontend) {
        this.frontend = frontend;
    }

    public native void nativeInit();

    public void showMoreGame() {
        frontend.tell(Notices.NO_MORE_GAMES);
    }

    public void showMoreIcon(int width, int height, int x, int y) {}

    public void hideMoreIcon() {}
}
