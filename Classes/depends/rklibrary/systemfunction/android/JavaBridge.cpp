/*
 * Carries calls from C++ to one Java object through JNI. `bind` looks up the handle of each listed
 * method and only then swaps the object in. `invoke` turns the arguments into `jvalue`s,
 * `dispatch` picks the JNI call from the method's signature, and the result comes back as a
 * variant that `ask` in the header unpacks. Local references live in a `LocalFrame`, and pending
 * Java exceptions are cleared before control returns to the game.
 */
#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

#include <cstring>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/platform/JavaText.h"

using namespace engine;

namespace {

constexpr jint kLocalReferences = 16;

// Frees the local references made during its life. The frame loop never returns to Java, so nothing else would.
class LocalFrame {
public:
    // A failed push leaves `open` false, so the destructor does not pop a frame that belongs to a
    // caller.
    explicit LocalFrame(JNIEnv* env) : env(env), open(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (open) env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env;
    bool open;
};

// The map belongs to the caller's frame. Each entry gets a frame of its own, so a large map does
// not pile up references to its keys and values. A throw ends the loop and stays pending for
// `invoke` to clear.
jobject toJavaMap(JNIEnv* env, const JavaBridge::TextMap& entries) {
    const jclass type = env->FindClass("java/util/HashMap");
    const jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    for (const auto& [key, value] : entries) {
        if (env->ExceptionCheck()) break;
        const LocalFrame frame(env);
        env->CallObjectMethod(map, put, toJavaString(env, key), toJavaString(env, value));
    }
    return map;
}

struct ToJava {
    JNIEnv* env;
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const JavaBridge::TextMap& map) const { return {.l = toJavaMap(env, map)}; }
};

// Argument texts for the trace only. A map with a=1 and b=2 becomes "{a=1, b=2}".
struct ToText {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const JavaBridge::TextMap& map) const {
        std::string text;
        for (const auto& [key, value] : map) text += (text.empty() ? "" : ", ") + key + "=" + value;
        return "{" + text + "}";
    }
};

// The letter after the closing bracket is the result type: "(Ljava/lang/String;)I" gives 'I',
// "()Ljava/lang/String;" gives 'L'.
char resultCode(const JavaMethod& method) {
    return std::strchr(method.signature, ')')[1];
}

bool failSetUp(JNIEnv* env, const char* text) {
    clearJavaException(env);
    logJniError(text);
    return false;
}

}  // namespace

bool JavaBridge::bind(JNIEnv* env, jobject object, SetUpTexts texts, std::initializer_list<const JavaMethod*> methods) {
    const LocalFrame frame(env);
    const jclass type = object ? env->GetObjectClass(object) : nullptr;
    if (!type) return failSetUp(env, texts.noClass);

    std::map<const JavaMethod*, jmethodID> found;
    for (const JavaMethod* method : methods) {
        // A missing method yields null and leaves a Java exception pending, which `failSetUp`
        // clears.
        found[method] = env->GetMethodID(type, method->name, method->signature);
        if (!found[method]) return failSetUp(env, method->missingText);
    }

    // The new reference is made before the old ones go, so a failure up to here leaves the earlier
    // binding intact.
    const jobject kept = env->NewGlobalRef(object);
    if (!kept) return failSetUp(env, texts.noObject);
    unbind(env);
    javaClass = JniEnvironment::makeGlobalRef(env, type);
    javaObject = kept;
    handles = std::move(found);
    return true;
}

// The members become null first, so a second call, such as the destructor's after `release`,
// deletes nothing twice.
void JavaBridge::unbind(JNIEnv* env) {
    JniEnvironment::deleteGlobalRef(env, std::exchange(javaClass, nullptr));
    JniEnvironment::deleteGlobalRef(env, std::exchange(javaObject, nullptr));
}

JavaBridge::Answer JavaBridge::invoke(const JavaMethod& method, Arguments arguments) const {
    JNIEnv* env = isActive() ? JniEnvironment::getJNIEnv() : nullptr;
    if (!env) {
        if (method.inactiveText) logJniError(method.inactiveText);
        return {};
    }
    if (isTracing()) {
        std::vector<std::string> texts;
        for (const Argument& argument : arguments) texts.push_back(std::visit(ToText{}, argument));
        trace(TraceKind::Java, method.name, std::move(texts));
    }

    const LocalFrame frame(env);
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // JNI forbids most calls while an exception is pending, so a failed conversion ends the
        // call before the next one.
        if (clearJavaException(env)) return {};
    }
    Answer answer = dispatch(env, method, values.data());
    return clearJavaException(env) ? Answer{} : answer;
}

// The table row's address is the key: `at` throws for a row that was not passed to `bind`.
JavaBridge::Answer JavaBridge::dispatch(JNIEnv* env, const JavaMethod& method, const jvalue* values) const {
    const jmethodID handle = handles.at(&method);
    switch (resultCode(method)) {
        // The comparison makes a real `bool`, the alternative that `ask<bool>` looks for.
        case 'Z': return env->CallBooleanMethodA(javaObject, handle, values) == JNI_TRUE;
        case 'I': return env->CallIntMethodA(javaObject, handle, values);
        case 'F': return env->CallFloatMethodA(javaObject, handle, values);
        case 'L': {
            const jobject text = env->CallObjectMethodA(javaObject, handle, values);
            // Copied into a `std::string`, the text outlives the local frame in `invoke`.
            return env->ExceptionCheck() ? Answer{} : fromJavaString(env, static_cast<jstring>(text));
        }
        default: env->CallVoidMethodA(javaObject, handle, values); return {};
    }
}
