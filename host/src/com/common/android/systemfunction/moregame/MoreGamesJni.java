package com.common.android.systemfunction.moregame;

import desktop.Frontend;
import desktop.Notices;

/** More-games buttons and pages by type. There are no other games, so there are no buttons. */
public final class MoreGamesJni {
    private final Frontend frontend;

    public MoreGamesJni(Frontend frontend) {
        this.frontend = frontend;
    }

    public native void nativeInit();

    public void showMoreGameButton(int type) {}

    public void hideMoreGameButton(int type) {}

    public void showMoreGame(int type, int shownType) {
        frontend.tell(Notices.NO_MORE_GAMES);
    }

    public void hideMoreGame() {}
}
