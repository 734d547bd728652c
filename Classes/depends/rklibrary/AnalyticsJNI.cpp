/*
 * Describes five Java methods by name and signature, binds them all in init, and turns each C++
 * call into a call on the bound object. Calls without a result go through call, and the one query
 * goes through ask.
 */
#include "depends/rklibrary/AnalyticsJNI.h"

namespace {

constexpr JavaMethod kSendEvent{"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                "JNI get Java method sendEvent(String, String) Failed!"};
// Shares its Java name with kSendEvent; only the last parameter in the signature, a HashMap
// instead of a String, selects this overload.
constexpr JavaMethod kSendDetailedEvent{"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V",
                                        "JNI get Java method sendEvent(String, HashMap) Failed!"};
constexpr JavaMethod kSetDebugMode{"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"};
constexpr JavaMethod kEndSession{"endSession", "()V", "JNI get Java method endSession Failed!"};
constexpr JavaMethod kGetDebugMode{"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"};

}  // namespace

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    JniEnvironment::getInstance()->init(env);
    return bind(env, object, {"initial JNI Analytics class Failed!", "Cache JNI Analytics jobject Java Failed!"},
                {&kSendEvent, &kSendDetailedEvent, &kSetDebugMode, &kEndSession, &kGetDebugMode});
}

void AnalyticsJNI::sendEvent(const std::string& event, const std::string& value) {
    const std::string noCategory;
    // The category takes the first place, so event and value come second and third here, but first
    // and second in the detailed overload.
    call(kSendEvent, {noCategory, event, value});
}

void AnalyticsJNI::sendEvent(const std::string& event, const std::string& value, const TextMap& details) {
    call(kSendDetailedEvent, {event, value, details});
}

void AnalyticsJNI::setDebugMode(bool debug) {
    call(kSetDebugMode, {debug});
}

bool AnalyticsJNI::getDebugMode() {
    return ask(kGetDebugMode, false);
}

void AnalyticsJNI::endSession() {
    call(kEndSession);
}
