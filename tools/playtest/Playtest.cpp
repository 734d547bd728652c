/*
 * Runs the game one frame at a time and ties the clock, the host and the texture loads to the
 * frame count. Every frame passes through runFrame: step has it rasterised, skip does not, and a
 * touch is handled just before its frame. launch has to come first, since it makes the host that
 * each frame advances. Trace events gather under a lock until takeEvents hands them over.
 */
#include "playtest/Playtest.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Application.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr std::int64_t kMillisPerSecond = 1000;

template <class Work>
double millisOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Playtest::launch(PlaytestOptions options) {
    if (Application::current()) throw std::runtime_error("A process can play only once");
    const auto assets = std::filesystem::absolute(options.assets.empty() ? SUNPETAL_ASSET_ROOT : options.assets);
    // The temporary folder belongs to this object and outlives quit, so the saves can still be
    // read after it.
    const auto data = std::filesystem::absolute(options.data.empty() ? m_temporaryData.emplace().path() : options.data);

    m_clockSeconds = options.clock;
    // Pinned before the launch, so that start-up code reads the scripted time too.
    pinClock();
    // Set before the launch to catch its events as well. The lock allows for events from other
    // threads.
    setTraceWatcher([this](TraceEvent event) {
        const std::lock_guard lock(m_eventsMutex);
        m_events.push_back(std::move(event));
    });
    // So that the loader thread's speed has no say in which frame a texture arrives.
    TextureCache::instance().holdLoads();
    m_host.emplace(assets, data);
    m_running = Runtime::instance().launch({.assetRoot = assets,
                                            .dataFolder = data,
                                            .size = options.size,
                                            .seed = options.seed,
                                            .verbose = isVerboseLog(),
                                            .offScreen = true});
    // A failed launch leaves m_running false, so quit will not shut down a runtime that never ran,
    // yet still drops the host and the watcher.
    if (!m_running) throw std::runtime_error("The game does not launch");
}

void Playtest::quit() {
    // The exchange lets quit be called by hand and again by the destructor. The host and the
    // watcher stay until the shutdown is over; the watcher holds `this` and must not outlive it.
    if (std::exchange(m_running, false)) Runtime::instance().shutDown();
    m_host.reset();
    setTraceWatcher({});
}

std::vector<double> Playtest::step(int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(runFrame(true));
    return times;
}

void Playtest::skip(int frames) {
    for (int i = 0; i < frames; ++i) runFrame(false);
}

void Playtest::back() {
    Runtime::instance().pressBack();
}

void Playtest::background() {
    Runtime::instance().enterBackground();
}

void Playtest::foreground() {
    Runtime::instance().enterForeground();
}

void Playtest::shiftClock(std::int64_t seconds) {
    m_clockSeconds += seconds;
    // No frame runs here, so without this the new time would not count before the next one.
    pinClock();
}

Image Playtest::screenshot() {
    // A skipped frame may have switched this off. The next frame sets it anew.
    Renderer::instance().setScreenRasterised(true);
    Director::instance().draw();
    return Renderer::instance().readScreen();
}

void Playtest::shot(const std::filesystem::path& file) {
    if (!screenshot().save(file)) throw std::runtime_error("Cannot write " + file.string());
}

std::vector<NodeInfo> Playtest::tree() const {
    return listNodes(runningScene());
}

std::vector<TraceEvent> Playtest::takeEvents() {
    const std::lock_guard lock(m_eventsMutex);
    return std::exchange(m_events, {});
}

PlaytestStats Playtest::stats() const {
    return {.objects = Object::liveCount(),
            .textures = Texture::liveCount(),
            .textureBytes = Texture::liveBytes(),
            .listeners = Input::instance().listenerCount() + NotificationCenter::instance().count() +
                         CustomEvents::instance().count(),
            .drawCalls = Renderer::instance().drawCalls()};
}

double Playtest::runFrame(bool rasterised, double inputMillis) {
    ++m_frames;
    pinClock();
    host().advanceFrame();
    // Done outside the measured part, so waiting for the loader does not count as frame time.
    TextureCache::instance().waitForLoads();
    Renderer::instance().setScreenRasterised(rasterised || m_frameWatcher);
    const double millis = inputMillis + millisOf([] {
                              Runtime::instance().runFrame(1.0f / kFramesPerSecond);
                              // GL may put its work off; finishing inside the measured part makes
                              // the time include it.
                              Renderer::instance().finish();
                          });
    if (m_frameWatcher) m_frameWatcher(millis);
    return millis;
}

double Playtest::touch(TouchPhase phase, Vec2 point) {
    // Timed apart and added to the frame's own time, as the handler may do the heavy work before
    // the frame starts.
    const double handling = millisOf([&] { Input::instance().touch(phase, kFinger, point); });
    return runFrame(false, handling);
}

void Playtest::pinClock() const {
    // Worked out from the total each time, so the rounding never adds up: frames 1, 2 and 3 stand
    // at 16, 33 and 50 ms. The multiplication has to come before the division.
    pinWallClock(m_clockSeconds * kMillisPerSecond + m_frames * kMillisPerSecond / kFramesPerSecond);
}
