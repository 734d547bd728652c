/*
 * Binds two separate Java objects, each with its own set of methods, and forwards every request to
 * the matching one. The two classes share nothing but the message for an object that could not be
 * cached, so either can be set up without the other.
 */
#include "depends/rklibrary/MoreGameBridges.h"

namespace {

constexpr char kNoObject[] = "Cache stSFJava Failed!";

// Two Java methods here are called showMoreGame. This one takes nothing and belongs to
// QDMoreGameDorvaJNI; kShowPage takes two ints and belongs to RKMoreGameJNI, so the constants must
// not be swapped between the bind lists.
constexpr JavaMethod kShowChannelPage{"showMoreGame", "()V", "JNI get Java method showMoreGame() Failed!",
                                      "JNI call showMoreGame() Failed!"};
constexpr JavaMethod kShowIcon{"showMoreIcon", "(IIII)V",
                               "JNI get Java method showMoreIcon(int width, int height, int x, int y) Failed!",
                               "JNI call showMoreIcon(int width, int height, int x , int y) Failed!"};
constexpr JavaMethod kHideIcon{"hideMoreIcon", "()V", "JNI get Java method _hideMoreIcon() Failed!",
                               "JNI call hideMoreIcon() Failed!"};

constexpr JavaMethod kShowButton{"showMoreGameButton", "(I)V", "JNI get Java method showMoreGameButton(int) Failed!"};
constexpr JavaMethod kHideButton{"hideMoreGameButton", "(I)V", "JNI get Java method hideMoreGameButton(int) Failed!"};
constexpr JavaMethod kShowPage{"showMoreGame", "(II)V", "JNI get Java method showMoreGame(int, int) Failed!"};
constexpr JavaMethod kHidePage{"hideMoreGame", "()V", "JNI get Java method hideMoreGame() Failed!"};

}  // namespace

bool QDMoreGameDorvaJNI::init(JNIEnv* env, jobject object) {
    return bind(env, object, {"get QDMoreGameDorvaJNI class Failed!", kNoObject},
                {&kShowChannelPage, &kShowIcon, &kHideIcon});
}

void QDMoreGameDorvaJNI::showMoreGame() {
    // Only the log line depends on the bridge being active; the call below is made either way.
    if (isActive()) logJniProgress("JNI call showMoreGame() ---->!");
    call(kShowChannelPage);
}

void QDMoreGameDorvaJNI::showMoreIcon(int width, int height, int x, int y) {
    // Size comes before position, as in the Java signature. All four are ints, so a swapped pair
    // would still compile.
    call(kShowIcon, {width, height, x, y});
}

void QDMoreGameDorvaJNI::hideMoreIcon() {
    call(kHideIcon);
}

bool RKMoreGameJNI::init(JNIEnv* env, jobject object) {
    return bind(env, object, {"get RKMoreGameJNI class Failed!", kNoObject},
                {&kShowButton, &kHideButton, &kShowPage, &kHidePage});
}

void RKMoreGameJNI::showMoreGameButton(int type) {
    call(kShowButton, {type});
}

void RKMoreGameJNI::hideMoreGameButton(int type) {
    call(kHideButton, {type});
}

void RKMoreGameJNI::showMoreGame(int type, int shown) {
    call(kShowPage, {type, shown});
}

void RKMoreGameJNI::hideMoreGame() {
    call(kHidePage);
}
