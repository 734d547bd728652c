// The life of the game on the desktop: launch, frames, background and foreground, shut-down.
// `run` does it all from the window's events and the real clock; a scripted run calls the same steps itself.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/platform/LaunchOptions.h"

union SDL_Event;

namespace engine {

// The exit status of a run that did not start because another running game holds its save folder.
inline constexpr int kExitAlreadyRunning = 3;

class Runtime {
public:
    static Runtime& instance() { return immortal<Runtime>(); }

    // Launches, runs frames until the window is closed, the game ends or a signal asks it to end, and shuts down.
    // Answers the exit status: EXIT_SUCCESS, `kExitAlreadyRunning`, or EXIT_FAILURE when it cannot start otherwise.
    int run(const LaunchOptions& options);

    // Opens the saves, the window and the sound, then launches the current `Application`, if there is one.
    // False, after a log line that says why, when the game cannot start.
    [[nodiscard]] bool launch(const LaunchOptions& options);
    // One frame, which draws but is not yet presented. Does nothing while the director is not animating.
    void runFrame(float dt);
    // Each does nothing when the game is there already.
    void enterBackground();
    void enterForeground();
    void pressBack();
    void shutDown();
    // While a dialog of the host covers the window, frames go on but its input is dropped.
    void setCovered(bool covered);
    // What the back key, released in the window while it is covered, does instead: the window may have the keyboard
    // all the same, as when she has clicked it beside the dialog. Nothing by default.
    void setBackWhileCovered(std::function<void()> action) { m_backWhileCovered = std::move(action); }

    // Hands the game what has happened to the window since the last call.
    void pollEvents();

private:
    void loop();
    void handle(const SDL_Event& event);

    bool m_inBackground = false;
    bool m_covered = false;
    std::function<void()> m_backWhileCovered;
    float m_sinceGivingBack = 0;
    std::size_t m_residentAfterGivingBack = 0;
    int m_launchFailure = EXIT_FAILURE;
};

}  // namespace engine
