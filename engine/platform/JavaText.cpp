/*
 * Carries text across as a byte array and lets Java's `String` convert it under a named charset.
 * Each direction works in a local frame of its own, so the references it makes do not pile up in
 * the caller's.
 */
#include "engine/platform/JavaText.h"

namespace engine {
namespace {

// Enough for the array, the class, the charset's name and the new string.
constexpr jint kLocalReferences = 4;
constexpr char kCharset[] = "UTF-8";

}  // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto length = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (const jbyteArray bytes = env->NewByteArray(length)) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = env->FindClass("java/lang/String");
        const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(type, constructor, bytes, env->NewStringUTF(kCharset));
    }
    // Popping frees the other references and passes the string on as one in the caller's frame.
    return static_cast<jstring>(env->PopLocalFrame(string));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    std::string result;
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK) return result;
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));
    // After an exception there is no array to read: the result stays empty.
    if (!env->ExceptionCheck()) {
        const jsize length = env->GetArrayLength(bytes);
        result.resize(static_cast<std::size_t>(length));
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace engine
