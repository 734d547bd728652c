// The bridge to the Java analytics object.
// The game reaches it through RKAnalysis.
#pragma once

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

class AnalyticsJNI : public JavaBridge {
public:
    static AnalyticsJNI* getInstance() { return &engine::immortal<AnalyticsJNI>(); }

    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& event, const std::string& value);
    void sendEvent(const std::string& event, const std::string& value, const TextMap& details);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
};
