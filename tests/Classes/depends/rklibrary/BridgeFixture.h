// The bridges against a real JVM that checks every JNI call, with no window and no game running.
// A test fails when that JVM has anything to say.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"
#include "depends/rklibrary/systemfunction/android/JniEnvironment.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaText.h"
#include "playtest/EmbeddedJvm.h"
#include "playtest/ScriptedHost.h"
#include "support/Sandbox.h"

class Bridges : public testing::Test, public Sandbox {
protected:
    // The local references of a test go with it, as they would when a native call returns.
    Bridges() { env->PushLocalFrame(kLocalReferences); }

    void TearDown() override {
        host.reset();
        // The first host to start loads the game's library, which makes the game's application. The tests that
        // follow run the engine without it.
        engine::Application::exchangeCurrent(m_application);
        // The bridges outlive a host, and some tests set them up themselves. What Java has sent the main thread
        // arrives now, and not in the next test.
        JniEnvironment::getInstance()->init(env);
        releaseJavaBridges();
        engine::Scheduler::instance().update(0);
        const jclass recorder = fixtureClass("Recorder");
        env->CallStaticVoidMethod(recorder, env->GetStaticMethodID(recorder, "forget", "()V"));
        env->PopLocalFrame(nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_THAT(errors(), testing::Each(testing::Not(testing::StartsWith("JVM: "))));
    }

    // Runs the set-ups of the real host.
    void startHost() { host.emplace(assetFolder(), dataFolder()); }
    std::filesystem::path album() const { return dataFolder() / "photos"; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (host) host->advanceFrame();
            engine::Scheduler::instance().update(1.0f / 60);
        }
    }

    // Of a class in tests/java/fixtures.
    jobject newFixture(const std::string& name) {
        const jclass type = fixtureClass(name);
        return env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    }
    std::string askFixture(const std::string& name, const char* method) {
        const jclass type = fixtureClass(name);
        const jobject text =
            env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, method, "()Ljava/lang/String;"));
        rethrowJavaException(env);
        return engine::fromJavaString(env, static_cast<jstring>(text));
    }

    static constexpr int kLocalReferences = 32;
    JNIEnv* env = embeddedJvm();
    std::optional<ScriptedHost> host;

private:
    engine::Application* const m_application = engine::Application::current();

    jclass fixtureClass(const std::string& name) {
        const jclass type = env->FindClass(("fixtures/" + name).c_str());
        rethrowJavaException(env);
        return type;
    }
};
