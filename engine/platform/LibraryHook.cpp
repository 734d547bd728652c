// What the Java application calls in the engine: the load hook, and the natives of its class `desktop.Engine`.
#include "engine/platform/LibraryHook.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/JavaText.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

using namespace engine;

namespace {

constexpr jint kUsageError = 2;

// The game logs from its very first line, so this cannot wait for the launch options.
bool wantsVerboseLog(JNIEnv* env) {
    const jclass type = env->FindClass("java/lang/Boolean");
    const jmethodID readProperty = env->GetStaticMethodID(type, "getBoolean", "(Ljava/lang/String;)Z");
    const jboolean verbose = env->CallStaticBooleanMethod(type, readProperty, env->NewStringUTF("engine.verbose"));
    return !env->ExceptionCheck() && verbose;
}

// The host's dialogs close on the back key when they have the keyboard; when the game's window has it instead, the
// key is handed to them through `desktop.Engine`, which leaves it to the frontend. Called on the main thread, which
// is the host's thread that runs the game.
void handBackToTheHost(JavaVM* machine) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return;
    const jclass engine = env->FindClass("desktop/Engine");
    const jmethodID pressBack = engine ? env->GetStaticMethodID(engine, "backWhileCovered", "()V") : nullptr;
    if (pressBack) env->CallStaticVoidMethod(engine, pressBack);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    if (engine) env->DeleteLocalRef(engine);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return JNI_ERR;
    if (wantsVerboseLog(env)) setVerboseLog(true);
    Runtime::instance().setBackWhileCovered([machine] { handBackToTheHost(machine); });
    nativeStartUp(env);
    return JNI_VERSION_1_8;
}

JNIEXPORT jint JNICALL Java_desktop_Engine_run(JNIEnv* env, jclass, jstring title, jstring assetRoot,
                                               jstring dataFolder, jstring size) {
    LaunchOptions options{.title = fromJavaString(env, title),
                          .assetRoot = fromJavaString(env, assetRoot),
                          .dataFolder = fromJavaString(env, dataFolder),
                          .verbose = isVerboseLog()};
    if (size) {
        const std::string text = fromJavaString(env, size);
        options.size = parseWindowSize(text);
        if (!options.size) {
            logError("\"%s\" is no window size. Try 640x1136.", text.c_str());
            return kUsageError;
        }
    }
    return Runtime::instance().run(options);
}

JNIEXPORT void JNICALL Java_desktop_Engine_end(JNIEnv*, jclass) {
    Scheduler::instance().runOnMainThread([] { Director::instance().end(); });
}

JNIEXPORT void JNICALL Java_desktop_Engine_setMultiTouch(JNIEnv*, jclass, jboolean on) {
    Scheduler::instance().runOnMainThread([on] { Input::instance().setMultiTouch(on); });
}

JNIEXPORT void JNICALL Java_desktop_Engine_setCovered(JNIEnv*, jclass, jboolean covered) {
    Scheduler::instance().runOnMainThread([covered] { Runtime::instance().setCovered(covered); });
}

JNIEXPORT jfloatArray JNICALL Java_desktop_Engine_windowBounds(JNIEnv* env, jclass) {
    const Rect bounds = Window::instance().desktopBounds();
    const std::array values{bounds.x, bounds.y, bounds.width, bounds.height};
    const jfloatArray array = env->NewFloatArray(values.size());
    if (array) env->SetFloatArrayRegion(array, 0, values.size(), values.data());
    return array;
}

}  // extern "C"
