#include "playtest/EmbeddedJvm.h"

#include <malloc.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

// Tells the JVM that the library "sunpetal" is part of this program: the host loads it as it would the real file.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_sunpetal(JavaVM* machine, void* reserved) {
    return JNI_OnLoad(machine, reserved);
}

namespace {

// Left alone, the machine would print on standard output, between the answers.
[[gnu::format(printf, 2, 0)]] jint JNICALL logOutput(FILE* /*stream*/, const char* format, va_list arguments) {
    const std::string text = engine::formatList(format, arguments);
    engine::logError("JVM: %s", text.c_str());
    return static_cast<jint>(text.size());
}

bool jniChecked = true;
bool started = false;

JNIEnv* start() {
    started = true;
    // As host/sunpetal.in starts the real one.
    mallopt(M_ARENA_MAX, 1);
    const std::string jars = SUNPETAL_JAR_FOLDER;
    std::vector<std::string> flags = {
        "-XX:VMOptionsFile=" + jars + "/jvm.options",
        "-Djava.class.path=" + jars + "/host.jar:" + jars + "/scripted_host.jar:" + jars + "/java_fixtures.jar",
        "-Djava.awt.headless=true",
    };
    if (jniChecked) {
        flags.emplace_back("-Xcheck:jni");
        // Ends the checks' watch on signals, which reads freed memory during exit.
        flags.emplace_back("-XX:+AllowUserSignalHandlers");
    }
    std::string outputHook = "vfprintf";
    std::vector<JavaVMOption> options{{outputHook.data(), reinterpret_cast<void*>(logOutput)}};
    for (std::string& flag : flags) options.push_back({flag.data(), nullptr});

    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(options.size()), .options = options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("The JVM does not start");
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JNIEnv* embeddedJvm() {
    static JNIEnv* const env = start();
    return env;
}

void checkJniCalls(bool checked) {
    if (started) throw std::logic_error("The JVM has started already");
    jniChecked = checked;
}

void rethrowJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    throw std::runtime_error("The Java side has thrown an exception");
}
