#include "engine/platform/Runtime.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputEvents.h"
#include "engine/rig/ArmatureData.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
// A request to end that comes as a signal may reach any thread of the host, and then does not wake this one.
constexpr int kBackgroundNapMillis = 250;
// Play frees buffers in the middle of the heap, which stay resident until they are given back; the driver cuts its
// copies of textures out of such holes too. Done this often, giving them back takes half a millisecond on average.
constexpr float kSecondsBetweenGivingBack = 1;
// And sooner while the game grows, as when a scene is built: what the scene before freed would otherwise still be
// resident beside it, more of it from lap to lap as the heap's holes multiply.
constexpr std::size_t kGrowthBeforeGivingBack = 2 << 20;

// Pictures and sounds pass through buffers of a quarter of a megabyte and more: decoded pixels, the driver's copy of
// each texture, and each decoded line or tool's sound. Each of those is mapped from the system on its own and given
// back as soon as it is freed. Kept in the heap instead, what a scene that has gone freed would stay resident in pieces
// that little else fits, tens of megabytes of them. Fresh pages cost their first touch, which falls on the loader's
// threads as they decode, and on an upload in a frame.
// The top of the heap keeps a few megabytes free between the moments that memory is given back: the driver frees what
// a frame drew at its end and takes it again in the next, 2 to 4 MB for 50 draw calls, and each frame would otherwise
// touch fresh pages for it, which cost such a frame a millisecond of its own.
void mapLargeBuffers() {
    constexpr int kLargestInHeap = 256 << 10;
    constexpr int kFreeTopKept = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestInHeap);
    mallopt(M_TRIM_THRESHOLD, kFreeTopKept);
}

std::atomic<bool> endAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free, "A signal handler may only touch lock-free atomics");

// While it lives, the signals by which a terminal or the system asks a program to end (Ctrl-C, a kill, the closing of
// the terminal) end the game as the closing of its window does, so that it saves first. A signal that the game was
// started to ignore, as by nohup, stays ignored.
class EndingSignals {
public:
    EndingSignals() {
        endAsked = false;
        struct sigaction action = {};
        action.sa_handler = [](int) { endAsked = true; };
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], nullptr, &m_previous[i]);
            if (m_previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
        }
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
    }

private:
    static constexpr std::array kSignals{SIGHUP, SIGINT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> m_previous = {};
};

}  // namespace

int Runtime::run(const LaunchOptions& options) {
    // Before the window opens, so that the video driver leaves these signals to the game.
    const EndingSignals endingSignals;
    if (!launch(options)) return m_launchFailure;
    loop();
    shutDown();
    return EXIT_SUCCESS;
}

bool Runtime::launch(const LaunchOptions& options) {
    mapLargeBuffers();
    setVerboseLog(options.verbose);
    srand48(options.seed ? *options.seed : std::random_device()());
    setAssetRoot(options.assetRoot);
    m_launchFailure = EXIT_FAILURE;
    if (!openSaveFolder(options.dataFolder)) {
        m_launchFailure = kExitAlreadyRunning;
        return false;
    }

    Application* application = Application::current();
    if (!Window::instance().open(options, application ? application->surfaceFormat() : SurfaceFormat{})) {
        closeSaveFolder();
        return false;
    }
    if (!options.offScreen || SDL_GetHint(SDL_HINT_AUDIODRIVER)) Audio::instance().open();

    if (application && !application->onLaunch()) {
        logError("The game could not launch.");
        shutDown();
        return false;
    }
    return true;
}

void Runtime::runFrame(float dt) {
    Director::instance().runFrame(dt);
    Window::instance().noteFrame();
    m_sinceGivingBack += dt;
    if (m_sinceGivingBack >= kSecondsBetweenGivingBack ||
        residentBytes() > m_residentAfterGivingBack + kGrowthBeforeGivingBack) {
        m_sinceGivingBack = 0;
        giveBackFreeMemory();
        m_residentAfterGivingBack = residentBytes();
    }
}

void Runtime::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    Input::instance().cancelTouches();
    if (auto* application = Application::current()) application->onBackground();
    Audio::instance().setSuspended(true);
    Store::instance().flush();
}

void Runtime::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    Audio::instance().setSuspended(false);
    if (auto* application = Application::current()) application->onForeground();
}

void Runtime::pressBack() {
    Input::instance().pressKey(Key::Back);
    Input::instance().releaseKey(Key::Back);
}

void Runtime::shutDown() {
    Director::instance().shutDown();
    Audio::instance().close();
    // Their pictures belong to the context that is about to go, as do those of the caches that it clears itself.
    ArmatureCache::instance().clear();
    AnimationCache::instance().clear();
    Window::instance().close();
    closeSaveFolder();
    m_inBackground = false;
}

void Runtime::setCovered(bool covered) {
    m_covered = covered;
    if (covered) Input::instance().cancelTouches();
}

void Runtime::pollEvents() {
    if (endAsked.exchange(false)) Director::instance().end();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followTextFocus();
}

void Runtime::loop() {
    const Director& director = Director::instance();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    bool isFirstFrame = true;
    for (pollEvents(); !director.isEnding(); pollEvents()) {
        if (m_inBackground) {
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMillis);
            continue;
        }
        const Clock::time_point now = Clock::now();
        runFrame(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        if (director.isAnimating()) Window::instance().present();
        if (std::exchange(isFirstFrame, false)) logDebug("The first frame is on the screen.");

        // The swap waits for the screen only where there is one to wait for, and that may be faster than the game.
        due = std::max(due + std::chrono::round<Clock::duration>(Seconds(director.frameInterval())), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Runtime::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Director::instance().end();
    if (event.type != SDL_WINDOWEVENT) {
        if (!m_covered) {
            deliverInput(event);
        } else if (isBackRelease(event) && m_backWhileCovered) {
            m_backWhileCovered();
        }
        return;
    }

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Window::instance().refit();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return enterForeground();
        default: return;
    }
}

}  // namespace engine
