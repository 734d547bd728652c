/*
 * Holds one Java object and forwards calls to it through JNI. Each call finds its method by name
 * and signature, runs it, then turns a pending Java exception into a C++ one. The environment and
 * the local references belong to the thread that made them, so use and destroy this object there.
 */
#include "playtest/ScriptedHost.h"

#include "engine/platform/JavaText.h"
#include "playtest/EmbeddedJvm.h"

ScriptedHost::ScriptedHost(const std::filesystem::path& assets, const std::filesystem::path& data)
    : m_env(embeddedJvm()) {
    m_class = m_env->FindClass("playtest/ScriptedHost");
    rethrowJavaException(m_env);
    const jstring assetFolder = engine::toJavaString(m_env, assets.native());
    const jstring dataFolder = engine::toJavaString(m_env, data.native());
    m_host =
        m_env->NewObject(m_class, method("<init>", "(Ljava/lang/String;Ljava/lang/String;)V"), assetFolder, dataFolder);
    // JNI allows this while an exception is pending, so the strings are let go before the check
    // can throw.
    m_env->DeleteLocalRef(assetFolder);
    m_env->DeleteLocalRef(dataFolder);
    rethrowJavaException(m_env);
}

ScriptedHost::~ScriptedHost() {
    call("destroy", "()V");
    m_env->DeleteLocalRef(m_host);
    m_env->DeleteLocalRef(m_class);
}

void ScriptedHost::setOnline(bool online) {
    call("setOnline", "(Z)V", online);
}

void ScriptedHost::setVideo(Video video) {
    // Two flags carry three cases: Watched is true, false; Skipped is true, true; None is false,
    // false.
    call("setVideo", "(ZZ)V", video != Video::None, video == Video::Skipped);
}

void ScriptedHost::advanceFrame() {
    call("advanceFrame", "()V");
}

void ScriptedHost::confirmQuit() {
    call("confirmQuit", "()V");
}

std::vector<std::string> ScriptedHost::takeShown() {
    const auto array =
        static_cast<jobjectArray>(m_env->CallObjectMethod(m_host, method("takeShown", "()[Ljava/lang/String;")));
    // Must come before the array is used, which is null after an exception.
    rethrowJavaException(m_env);
    std::vector<std::string> texts;
    for (jsize i = 0; i < m_env->GetArrayLength(array); ++i) {
        const jobject text = m_env->GetObjectArrayElement(array, i);
        texts.push_back(engine::fromJavaString(m_env, static_cast<jstring>(text)));
        // Local references last until control returns to Java, so in a long list they would pile
        // up.
        m_env->DeleteLocalRef(text);
    }
    m_env->DeleteLocalRef(array);
    return texts;
}

jmethodID ScriptedHost::method(const char* name, const char* signature) const {
    const jmethodID found = m_env->GetMethodID(m_class, name, signature);
    rethrowJavaException(m_env);
    return found;
}

template <class... Args>
void ScriptedHost::call(const char* name, const char* signature, Args... args) {
    // For void methods only. The arguments go through C varargs, so nothing checks them against
    // the signature.
    m_env->CallVoidMethod(m_host, method(name, signature), args...);
    rethrowJavaException(m_env);
}
