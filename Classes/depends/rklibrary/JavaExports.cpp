// The functions that the Java classes declare native. Their names are the wire format.

#include "depends/rklibrary/AnalyticsJNI.h"
#include "depends/rklibrary/MoreGameBridges.h"
#include "depends/rklibrary/RKAdsManagerJNI.h"
#include "depends/rklibrary/RKSocialNetworkJNI.h"
#include "depends/rklibrary/systemfunction/android/SystemFunctionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/JavaText.h"

namespace {

// Java reports ad events on threads of its own, and their observers touch the scene.
template <class Handler, class... Args>
void onMainThread(Handler handler, Args... args) {
    // The lambda captures by value, so the task owns its arguments and they outlive the native
    // call that queued them. Capturing by reference would leave it reading a finished stack frame.
    engine::Scheduler::instance().runOnMainThread([=] { handler(args...); });
}

}  // namespace

// Lets go of all Java objects at once. The bridges are immortal singletons, so they are released
// and not deleted, and getInstance keeps returning the same objects afterwards.
void releaseJavaBridges() {
    SystemFunctionManager::destroy();
    // The list is written by hand: a new JavaBridge singleton has to be added here, or its Java
    // object is not released with the others.
    for (JavaBridge* bridge : std::initializer_list<JavaBridge*>{
             AnalyticsJNI::getInstance(), RKSocialNetworkJNI::getInstance(), QDMoreGameDorvaJNI::getInstance(),
             RKMoreGameJNI::getInstance(), RKAdsManagerJNI::getInstance()}) {
        bridge->release();
    }
}

extern "C" {

// The symbol spells out package, class and method, joined by underscores, which is how the Java
// runtime finds a native. Moving or renaming the Java class therefore means renaming the function
// too.
JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject) {
    logJniProgress("void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv*, jobject)");
    JniEnvironment::getInstance()->init(env);
}

JNIEXPORT void JNICALL Java_com_common_android_systemfunction_RKSystemFunction_nativeInit(JNIEnv* env, jobject self) {
    logJniProgress(__func__);
    JniEnvironment::getInstance()->init(env);
    // Unlike LaunchActivity's nativeInit, this one also passes on the calling Java object, so that
    // the manager has something to call back into.
    SystemFunctionManager::getInstance()->init(env, self);
}

// Tears down more than its own class: besides the system functions it releases the analytics,
// social network, more-games and ads bridges as well.
JNIEXPORT void JNICALL Java_com_common_android_systemfunction_RKSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    releaseJavaBridges();
}

JNIEXPORT void JNICALL Java_org_marvendo_libray_analyticssdk_RKAnalytics_nativeInit(JNIEnv* env, jobject self) {
    AnalyticsJNI::getInstance()->init(env, self);
}

// In a JNI name _1 stands for an underscore inside an identifier, so social_1network is the
// package social_network. A plain underscore would be read as a package separator.
JNIEXPORT void JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(JNIEnv* env,
                                                                                              jobject self) {
    RKSocialNetworkJNI::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_moregame_QDMoreGame_nativeInit(JNIEnv* env, jobject self) {
    QDMoreGameDorvaJNI::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_common_android_systemfunction_moregame_MoreGamesJni_nativeInit(JNIEnv* env,
                                                                                               jobject self) {
    RKMoreGameJNI::getInstance()->init(env, self);
}

// The spelling navtiveInit is part of the looked-up symbol. It can change only together with the
// Java declaration and with the alias string further down.
JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_navtiveInit(JNIEnv* env, jobject self) {
    RKAdsManagerJNI::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsLoaded(JNIEnv*, jobject, jint adsType) {
    // Only the ad type crosses to the main thread; neither env nor the Java object is captured, as
    // both are valid just for this thread and this call.
    onMainThread(RKAdsManagerJNI::onAdsLoaded, adsType);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsFailed(JNIEnv* env, jobject, jint adsType,
                                                                             jstring error) {
    // The text is converted here, before the hand-over, because the jstring is a local reference
    // that ends with this call and env belongs to the calling thread.
    onMainThread(RKAdsManagerJNI::onAdsLoadFailed, adsType, engine::fromJavaString(env, error));
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsClicked(JNIEnv*, jobject, jint adsType) {
    onMainThread(RKAdsManagerJNI::onAdsClicked, adsType);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsExpanded(JNIEnv*, jobject, jint adsType) {
    onMainThread(RKAdsManagerJNI::onAdsExpanded, adsType);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsCollapsed(JNIEnv*, jobject, jint adsType) {
    onMainThread(RKAdsManagerJNI::onAdsCollapsed, adsType);
}

JNIEXPORT void JNICALL Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsRewarded(JNIEnv* env, jobject, jstring key,
                                                                               jint amount, jboolean skipped) {
    // This event brings no ad type; RKAdsManagerJNI::onAdsRewarded fills it in. The key is
    // converted on the calling thread like the error text above, and the jboolean becomes a real
    // bool before it is captured.
    onMainThread(RKAdsManagerJNI::onAdsRewarded, engine::fromJavaString(env, key), amount, skipped == JNI_TRUE);
}

// The second ads class has the same natives: each name below is another name of its twin above.

[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_navtiveInit")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_navtiveInit(JNIEnv*, jobject);

// An alias shares the address of its target and has no body. The target must be defined in this
// same source file, and extern "C" keeps its name unmangled so that the string can match it.
[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsLoaded")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsLoaded(JNIEnv*, jobject, jint);

[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsFailed")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsFailed(JNIEnv*, jobject, jint, jstring);

[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsClicked")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsClicked(JNIEnv*, jobject, jint);

[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsExpanded")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsExpanded(JNIEnv*, jobject, jint);

[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsCollapsed")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsCollapsed(JNIEnv*, jobject, jint);

// The parameter list has to stay equal to the twin's, here jstring, jint and jboolean after the
// two standard ones, because a call through this name runs the twin's body on the arguments as
// passed.
[[gnu::alias("Java_com_quidlo_libdorva_ads_QDAdsManager_onAdsRewarded")]] JNIEXPORT void JNICALL
Java_com_quidlo_ziderod_ads_QDAdsManager_onAdsRewarded(JNIEnv*, jobject, jstring, jint, jboolean);

}  // extern "C"
