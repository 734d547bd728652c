// A real Java virtual machine inside this process, with the project's jars on its class path and every JNI call
// checked. What it has to say, its warnings included, goes to the engine's log as errors that begin "JVM: ".
#pragma once

#include <jni.h>

// Starts the machine on first use; a process can have only one, ever. Throws std::runtime_error when it cannot start.
JNIEnv* embeddedJvm();

// Prints the pending Java exception, if there is one, and throws std::runtime_error in its place.
void rethrowJavaException(JNIEnv* env);
