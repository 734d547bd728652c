// The bits of each buffer of a GL surface, as the game asks for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;

    bool operator==(const SurfaceFormat&) const = default;
};

// For the next window that SDL makes, with an OpenGL ES 2.0 context.
void requestFormat(const SurfaceFormat& format);

// "8,8,8,8,0,8", in the order of the fields, and back. Nothing for any other text.
std::string toText(const SurfaceFormat& format);
std::optional<SurfaceFormat> parseSurfaceFormat(std::string_view text);

}  // namespace engine
