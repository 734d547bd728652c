// Keeps the Java virtual machine, so that any thread can reach Java, and holds the small chores that every
// bridge shares: global references, texts in both directions, pending exceptions and the bridges' log.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/core/Object.h"

class JniEnvironment {
public:
    static JniEnvironment* getInstance() { return &engine::immortal<JniEnvironment>(); }
    ~JniEnvironment() { javaVM = nullptr; }

    void init(JNIEnv* env);
    // Attaches the calling thread. Null before any set-up and when attaching fails.
    static JNIEnv* getJNIEnv();

    // Trades a local reference for a global one.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static jobject makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }
    static void deleteGlobalRef(JNIEnv* env, jobject global);
    static void deleteGlobalRef(jobject global) { deleteGlobalRef(getJNIEnv(), global); }

private:
    static inline JavaVM* javaVM = nullptr;
};

// The bridges' lines in the system log: failures, and progress that only a verbose log shows.
void logJniError(std::string_view text);
void logJniProgress(std::string_view text);

// Clears and logs the pending exception. False when there was none.
bool clearJavaException(JNIEnv* env);
