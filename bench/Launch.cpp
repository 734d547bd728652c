// How long the built game takes from being started to its first frame: the real launcher, Java host and library,
// in a window where there is a display and off screen where there is none.
#include <signal.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Bench.h"

namespace {

constexpr int kRounds = 9;
constexpr std::string_view kFirstFrameLine = "The first frame is on the screen";

std::string nextLine(FILE* log) {
    std::array<char, 1024> line{};
    return std::fgets(line.data(), line.size(), log) ? line.data() : "";
}

double millisecondsToFirstFrame() {
    // The shell says its process number, which the game then takes over.
    const std::string command = "echo $$; exec '" SUNPETAL_LAUNCHER "' --verbose --size 640x1136 --data '" +
                                scratchFolder().string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> log(nullptr, pclose);
    pid_t game = 0;
    const double milliseconds = millisecondsOf([&] {
        log.reset(popen(command.c_str(), "r"));
        if (!log) throw std::runtime_error("Cannot start the game");
        game = std::stoi(nextLine(log.get()));
        for (std::string line; line.find(kFirstFrameLine) == std::string::npos;) {
            if ((line = nextLine(log.get())).empty()) throw std::runtime_error("The game ended without a frame");
        }
    });
    kill(game, SIGTERM);
    while (!nextLine(log.get()).empty()) continue;
    return milliseconds;
}

nlohmann::ordered_json run() {
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr;
    if (!hasDisplay) setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    std::vector<double> times(kRounds);
    std::ranges::generate(times, millisecondsToFirstFrame);
    return {{"first_frame_ms", median(times)}, {"slowest_ms", std::ranges::max(times)}, {"in_a_window", hasDisplay}};
}

const Benchmark kLaunchBenchmark("launch", "from starting the built game to its first frame", run);

}  // namespace
