// Whether memory stays level over a long sitting: a lap of every screen, then the same screens again and again. Each
// lap's figure is the most that was resident at the end of one of its frames; after the first lap, which builds and
// caches what the game keeps for good, later laps should hold no more than the second.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Bench.h"
#include "Lap.h"
#include "engine/core/Format.h"
#include "engine/gfx/Texture.h"

using namespace engine;

namespace {

constexpr int kLaps = 20;
// How many laps to play instead, for a quicker look.
constexpr const char* kLapsVariable = "SUNPETAL_LAPS";

nlohmann::ordered_json run() {
    const char* asked = std::getenv(kLapsVariable);
    const int laps = std::max(2, asked ? std::atoi(asked) : kLaps);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    Player player;
    player.launch({});
    player.step();

    double most = 0;
    double mostTextures = 0;
    std::string activity;
    std::string mostWhere;
    player.watchFrames([&](double) {
        if (const double resident = residentMegabytes(); resident > most) {
            most = resident;
            mostWhere = activity;
        }
        mostTextures = std::max(mostTextures, static_cast<double>(Texture::liveBytes()) / (1 << 20));
    });
    Lap lap(player, [&](const std::string& now) { activity = now; });

    nlohmann::ordered_json figures = nlohmann::ordered_json::array();
    std::cout << " lap   resident MB   textures MB   where resident was most\n";
    double second = 0;
    double laterMost = 0;
    for (int number = 1; number <= laps; ++number) {
        most = mostTextures = 0;
        if (number == 1)
            lap.play();
        else
            lap.playAgain();
        std::cout << formatText("%4d %13.1f %13.1f   %s\n", number, most, mostTextures, mostWhere.c_str())
                  << std::flush;
        figures.push_back({{"lap", number}, {"resident_mb", most}, {"texture_mb", mostTextures}, {"where", mostWhere}});
        if (number == 2) second = most;
        if (number > 2) laterMost = std::max(laterMost, most);
    }
    return {{"laps", figures}, {"second_mb", second}, {"most_after_second_mb", laterMost}};
}

const Benchmark kLapsBenchmark("laps", "resident memory over many laps of every screen", run);

}  // namespace
