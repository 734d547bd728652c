/*
 * Answers the pinned time while one is set and the system clock otherwise; pinning an empty
 * optional clears the pin.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace engine {
namespace {

std::optional<std::int64_t> pinnedMillis;

}  // namespace

std::int64_t wallClockMillis() {
    using namespace std::chrono;
    if (pinnedMillis) return *pinnedMillis;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void pinWallClock(std::optional<std::int64_t> millis) {
    pinnedMillis = millis;
}

}  // namespace engine
