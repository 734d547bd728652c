// Where the game begins: when the Java application loads the library, the engine's load hook calls this entry.
#pragma once

#include <jni.h>

// Defined by the game, which creates its application delegate here.
void nativeStartUp(JNIEnv* environment);
