// The bridge to the Java sharing service.
// The game reaches it through RKSocialNetwork.
#pragma once

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

class RKSocialNetworkJNI : public JavaBridge {
public:
    static RKSocialNetworkJNI* getInstance() { return &engine::immortal<RKSocialNetworkJNI>(); }

    bool init(JNIEnv* env, jobject object);
    void shareWithImage(const std::string& path);
};
