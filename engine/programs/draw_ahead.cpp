// Draws a part of the game's record of draws in a hidden window, so that the GL driver compiles its code for those
// draws into its disk cache while the game starts. The game starts one for each part, and ends them.
//
//     draw_ahead RECORD FROM-FRAME PART PARTS FORMAT [--offscreen]
//
// It makes its window at once, and draws the states first used in FROM-FRAME or later, part PART of PARTS, once its
// standard input has ended: the game closes it when it has drawn its first frames alone. FORMAT is that of the game's
// window, as in "8,8,8,8,0,8". It ends with the game.
#include <SDL.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/gfx/DrawRecord.h"
#include "engine/platform/SurfaceFormat.h"

using namespace engine;

namespace {

std::optional<std::size_t> parseCount(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void waitForTheGame() {
    char byte = 0;
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count == 0 || (count < 0 && errno != EINTR)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::optional<std::size_t> from = argc >= 6 ? parseCount(argv[2]) : std::nullopt;
    const std::optional<std::size_t> part = argc >= 6 ? parseCount(argv[3]) : std::nullopt;
    const std::optional<std::size_t> parts = argc >= 6 ? parseCount(argv[4]) : std::nullopt;
    const std::optional<SurfaceFormat> format = argc >= 6 ? parseSurfaceFormat(argv[5]) : std::nullopt;
    const bool offScreen = argc == 7 && std::string_view(argv[6]) == "--offscreen";
    if (!from || !part || !parts || *part >= *parts || !format || argc != (offScreen ? 7 : 6)) {
        logError("Usage: draw_ahead RECORD FROM-FRAME PART PARTS FORMAT [--offscreen]");
        return 2;
    }

    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Ended by a signal, as the game ends it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logDebug("No display to draw ahead on: %s", SDL_GetError());
        return 1;
    }
    requestFormat(*format);
    const int side = DrawRecord::kSurfaceSide;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    int result = 1;
    if (context) {
        DrawRecord record = DrawRecord::load(argv[1]);
        const DrawRecord later = record.splitAt(static_cast<int>(*from));
        waitForTheGame();
        later.replay(*part, *parts);
        SDL_GL_DeleteContext(context);
        result = 0;
    } else {
        logDebug("No context to draw ahead in: %s", SDL_GetError());
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
