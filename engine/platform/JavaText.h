// Texts between C++ and Java, as real UTF-8. JNI's own string functions speak a modified UTF-8,
// which garbles characters beyond the basic plane and must never be given malformed bytes.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);
// Null gives the empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
