// What the host decides about a run: where the files are, and what window to open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

struct LaunchOptions {
    std::string title;
    std::filesystem::path assetRoot;
    std::filesystem::path dataFolder;
    // Of the window; without one it is 9:16 and fits the desktop.
    std::optional<Size> size;
    // For `lrand48`; without one every run differs.
    std::optional<long> seed;
    bool verbose = false;
    // No display is needed, and nothing is shown or heard, unless SDL_AUDIODRIVER names a sound driver.
    bool offScreen = false;
};

// Reads "640x1136". Nothing for any other text, or for a size that no window could have.
[[nodiscard]] std::optional<Size> parseWindowSize(std::string_view text);

}  // namespace engine
