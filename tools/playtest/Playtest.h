// The real game without a window: real launch, content, GL and Java host. Only the clock, the finger and what the
// host would show are scripted, so the same options and calls give the same run. A process can play once.
// Points are in world space, y up. Whatever fails throws std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/io/Image.h"
#include "engine/scene/Input.h"
#include "playtest/NodeList.h"
#include "playtest/ScriptedHost.h"
#include "playtest/TemporaryFolder.h"

struct PlaytestOptions {
    engine::Size size{640, 1136};
    std::filesystem::path data;    // Saves and photos. Empty: a fresh temporary folder.
    std::filesystem::path assets;  // Empty: the built content.
    std::int64_t clock = 1'750'000'000;
    long seed = 1;
};

struct PlaytestStats {
    std::size_t objects;
    std::size_t textures;
    std::size_t textureBytes;
    std::size_t listeners;
    int drawCalls;
};

class Playtest {
public:
    static constexpr int kFramesPerSecond = 60;

    Playtest() = default;
    ~Playtest() { quit(); }

    // The first scene runs from the first frame on.
    void launch(PlaytestOptions options);
    // Shuts down as closing the window does.
    void quit();
    bool isRunning() const { return m_running; }

    // Answers each frame's real time in milliseconds, with GL finished.
    std::vector<double> step(int frames = 1);
    // The screen is not rasterised; the tree is still walked and render textures are drawn.
    void skip(int frames = 1);
    // From now on every frame is rasterised, skipped or not, and its time is told, with that of its touch event.
    void watchFrames(std::function<void(double milliseconds)> watcher) { m_frameWatcher = std::move(watcher); }

    // One touch event, then `skip(1)`. They answer the real time of both.
    double down(engine::Vec2 point) { return touch(engine::TouchPhase::Began, point); }
    double move(engine::Vec2 point) { return touch(engine::TouchPhase::Moved, point); }
    double up(engine::Vec2 point) { return touch(engine::TouchPhase::Ended, point); }

    // These run no frame.
    void back();
    void background();
    void foreground();
    void shiftClock(std::int64_t seconds);
    void setNetwork(bool on) { host().setOnline(on); }
    void setVideo(Video video) { host().setVideo(video); }
    ScriptedHost& host() { return m_host.value(); }

    // Both draw the screen without moving time.
    engine::Image screenshot();
    void shot(const std::filesystem::path& file);

    std::vector<NodeInfo> tree() const;
    // What has happened since this was last asked.
    std::vector<engine::TraceEvent> takeEvents();
    PlaytestStats stats() const;

private:
    double runFrame(bool rasterised, double inputMillis = 0);
    double touch(engine::TouchPhase phase, engine::Vec2 point);
    void pinClock() const;

    std::optional<TemporaryFolder> m_temporaryData;
    std::optional<ScriptedHost> m_host;
    bool m_running = false;
    std::int64_t m_clockSeconds = 0;  // The wall clock, less the time of the frames.
    std::int64_t m_frames = 0;
    std::function<void(double)> m_frameWatcher;
    std::mutex m_eventsMutex;
    std::vector<engine::TraceEvent> m_events;
};
