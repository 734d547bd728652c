// The body of every bridge: one Java object and the handles of its methods. A bridge is inactive until its set-up
// has found all of them. A call that cannot reach Java, or that throws there, does nothing and answers its default.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>

#include "depends/rklibrary/systemfunction/android/JniEnvironment.h"

// One row of a bridge's table.
struct JavaMethod {
    const char* name;
    const char* signature;
    const char* missingText;             // Logged when set-up does not find the method.
    const char* inactiveText = nullptr;  // Logged when it is called on an inactive bridge.
};

class JavaBridge {
public:
    using TextMap = std::map<std::string, std::string>;

    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    bool isActive() const { return javaObject != nullptr; }
    // Lets go of the Java object: inactive until set up again.
    void release() { unbind(JniEnvironment::getJNIEnv()); }

protected:
    using Argument = std::variant<int, bool, std::string, TextMap>;
    using Arguments = std::initializer_list<Argument>;

    struct SetUpTexts {
        const char* noClass;
        const char* noObject;
    };

    JavaBridge() = default;
    ~JavaBridge() { unbind(JniEnvironment::getJNIEnv()); }

    // Replaces an earlier object. A set-up that fails changes nothing.
    bool bind(JNIEnv* env, jobject object, SetUpTexts texts, std::initializer_list<const JavaMethod*> methods);

    void call(const JavaMethod& method, Arguments arguments = {}) const { invoke(method, arguments); }

    template <class T>
    T ask(const JavaMethod& method, T fallback, Arguments arguments = {}) const {
        const Answer answer = invoke(method, arguments);
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
    }

private:
    using Answer = std::variant<std::monostate, bool, int, float, std::string>;

    void unbind(JNIEnv* env);
    Answer invoke(const JavaMethod& method, Arguments arguments) const;
    Answer dispatch(JNIEnv* env, const JavaMethod& method, const jvalue* values) const;

    jobject javaClass = nullptr;
    jobject javaObject = nullptr;
    std::map<const JavaMethod*, jmethodID> handles;
};

// Every bridge of the game lets go of the host's object, as when the host goes.
void releaseJavaBridges();
