// The bytes of a sound file, for tests that play something.
#pragma once

#include <cstdint>
#include <string>

// A tenth of a second at the mixer's own format with every sample the same, so that a mix is a plain sum.
inline std::string steadyWave(std::int16_t level) {
    constexpr int kSamples = 4410 * 2;
    std::string bytes;
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    bytes += "RIFF";
    put(36 + kSamples * 2);
    bytes += "WAVEfmt ";
    put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4}, std::int16_t{16});
    bytes += "data";
    put(kSamples * 2);
    for (int sample = 0; sample < kSamples; ++sample) put(level);
    return bytes;
}
