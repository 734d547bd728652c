// The Java host, started in this process with its real bridge classes: making one loads the game and runs every
// set-up. Only what the host would show on the desktop is scripted. A Java exception becomes a std::runtime_error.
#pragma once

#include <jni.h>

#include <filesystem>
#include <string>
#include <vector>

// How rewarded videos end, 60 frames after their start; with `None` no video is ready.
enum class Video { Watched, Skipped, None };

class ScriptedHost {
public:
    // Photos go to "photos" in the data folder.
    ScriptedHost(const std::filesystem::path& assets, const std::filesystem::path& data);
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;
    ~ScriptedHost();

    void setOnline(bool online);
    void setVideo(Video video);
    void advanceFrame();
    // Answers yes to the quit question, if it has been asked.
    void confirmQuit();
    // The messages, questions and opened files that have arrived in Java since this was last asked.
    std::vector<std::string> takeShown();

private:
    jmethodID method(const char* name, const char* signature) const;
    template <class... Args>
    void call(const char* name, const char* signature, Args... args);

    JNIEnv* m_env;
    jclass m_class = nullptr;
    jobject m_host = nullptr;
};
