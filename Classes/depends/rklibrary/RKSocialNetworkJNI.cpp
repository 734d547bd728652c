/*
 * Looks up one Java method in init and later calls it with a picture's path.
 */
#include "depends/rklibrary/RKSocialNetworkJNI.h"

namespace {

// The second string is a JNI descriptor: one java.lang.String argument, and V for no result. It
// must match the Java method exactly.
constexpr JavaMethod kShareWithImage{"shareWithImage", "(Ljava/lang/String;)V",
                                     "JNI get Java method shareWithImage(String) Failed!"};

}  // namespace

bool RKSocialNetworkJNI::init(JNIEnv* env, jobject object) {
    JniEnvironment::getInstance()->init(env);
    return bind(env, object, {"initial JNI SocialNetwork class Failed!", "Cache JNI jobject Java Failed!"},
                {&kShareWithImage});
}

void RKSocialNetworkJNI::shareWithImage(const std::string& path) {
    call(kShareWithImage, {path});
}
