// The one place where the time of day is read, so that a scripted run can drive it.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Since 1970, UTC.
std::int64_t wallClockMillis();
inline std::int64_t wallClockSeconds() {
    return wallClockMillis() / 1000;
}

// Holds the clock at a time; nothing gives it back to the system.
void pinWallClock(std::optional<std::int64_t> millis);

}  // namespace engine
