// The two bridges behind RKMGManager: the store channel's more-games page and icon,
// and the more-games buttons and pages by type.
#pragma once

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

class QDMoreGameDorvaJNI : public JavaBridge {
public:
    static QDMoreGameDorvaJNI* getInstance() { return &engine::immortal<QDMoreGameDorvaJNI>(); }

    bool init(JNIEnv* env, jobject object);

    void showMoreGame();
    void showMoreIcon(int width, int height, int x, int y);
    void hideMoreIcon();
};

class RKMoreGameJNI : public JavaBridge {
public:
    static RKMoreGameJNI* getInstance() { return &engine::immortal<RKMoreGameJNI>(); }

    bool init(JNIEnv* env, jobject object);

    void showMoreGameButton(int type);
    void hideMoreGameButton(int type);
    void showMoreGame(int type, int shown);
    void hideMoreGame();
};
