// A real Java virtual machine inside this process, started with the options that the launcher gives the game's and
// with the project's jars on its class path. What it has to say, its warnings included, goes to the engine's log as
// errors that begin "JVM: ".
#pragma once

#include <jni.h>

// Starts the machine on first use; a process can have only one, ever. Throws std::runtime_error when it cannot start.
JNIEnv* embeddedJvm();

// Whether the machine checks every JNI call, as tests want it to; a benchmark measures it as players run it, without.
// Checked unless told otherwise before the machine starts; throws std::logic_error once it has.
void checkJniCalls(bool checked);

// Prints the pending Java exception, if there is one, and throws std::runtime_error in its place.
void rethrowJavaException(JNIEnv* env);
