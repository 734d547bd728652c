/*
 * Stores the process-wide `JavaVM` in `init` and derives from it the `JNIEnv` of whichever thread
 * asks, since an env is valid on its own thread only. The other functions manage global
 * references, write to the log and turn a pending Java exception into a log line.
 */
#include "depends/rklibrary/systemfunction/android/JniEnvironment.h"

#include "engine/platform/JavaText.h"
#include "engine/platform/SystemLog.h"

namespace {

constexpr char kLogTag[] = "from jni";

// Needs the exception to be cleared already, because it calls Java itself. `toString` may throw
// too, hence the second clear.
std::string describe(JNIEnv* env, jthrowable exception) {
    const jclass type = env->GetObjectClass(exception);
    const jobject text = env->CallObjectMethod(exception, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
    env->ExceptionClear();
    const std::string description = engine::fromJavaString(env, static_cast<jstring>(text));
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    return description;
}

}  // namespace

void JniEnvironment::init(JNIEnv* env) {
    if (env->GetJavaVM(&javaVM) != JNI_OK) logJniError("get JavaVM Failed!");
}

JNIEnv* JniEnvironment::getJNIEnv() {
    if (!javaVM) return nullptr;
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{.version = JNI_VERSION_1_6, .name = threadName, .group = nullptr};
    void* env = nullptr;
    // On a thread that is already attached this just returns its existing env.
    return javaVM->AttachCurrentThread(&env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// The local reference is used up even if no global one could be made, so the caller must not touch
// it afterwards.
jobject JniEnvironment::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!env || !local) return nullptr;
    const jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

void JniEnvironment::deleteGlobalRef(JNIEnv* env, jobject global) {
    if (env && global) env->DeleteGlobalRef(global);
}

void logJniError(std::string_view text) {
    // The explicit length allows text without a closing null, and the fixed format keeps a percent
    // sign in it from being read as a placeholder.
    engine::systemLog(engine::LogPriority::Error, kLogTag, "%.*s", static_cast<int>(text.size()), text.data());
}

void logJniProgress(std::string_view text) {
    engine::systemLog(engine::LogPriority::Debug, kLogTag, "%.*s", static_cast<int>(text.size()), text.data());
}

bool clearJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    const jthrowable exception = env->ExceptionOccurred();
    // Fetched first, since clearing drops it, and cleared before `describe` makes further JNI
    // calls.
    env->ExceptionClear();
    logJniError(describe(env, exception));
    env->DeleteLocalRef(exception);
    return true;
}
