// The number that a table cell or a saved text starts with: after any white space, an optional sign and digits.
// Text that starts with none is 0, and a number too large for the type is the nearest that fits.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

inline std::int64_t leadingInt64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

inline int nearestInt(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

inline int leadingInt(const std::string& text) {
    return nearestInt(leadingInt64(text));
}
