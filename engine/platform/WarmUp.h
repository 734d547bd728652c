// Has the draws of a record made ahead while the first scenes play, so that a driver which compiles its code for
// each kind of draw has it ready when the game first draws that way. The first frames' draws are made at once in the
// game's context; the rest are shared out among programs of their own, each with a hidden window, which reach the
// game through the driver's disk cache. A driver shares more between the contexts of one process than it guards,
// so they are kept out of the game's.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/SurfaceFormat.h"

namespace engine {

class WarmUp {
public:
    WarmUp() = default;
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    ~WarmUp() { finish(); }

    // On the main thread, with the game's context current, once the window shows its first picture. Does nothing for
    // an empty record.
    void start(const std::string& recordPath, const SurfaceFormat& format, bool offScreen);
    // After each frame. The programs wait for the first few before they draw.
    void noteFrame();
    // Ends the programs that are left. On the main thread.
    void finish();

    // Those that are still drawing, or waiting to.
    std::size_t programCount() const { return m_programs.size(); }

private:
    std::vector<pid_t> m_programs;
    int m_gate = -1;  // Closing it lets them draw.
    int m_frames = 0;
};

}  // namespace engine
