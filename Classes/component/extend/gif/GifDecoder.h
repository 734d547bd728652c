// Decodes a whole GIF file through giflib. A few bytes can declare gigabytes of pixels,
// so the declared sizes are checked before anything is allocated for them.
#pragma once

#include <memory>
#include <string_view>

struct GifFileType;

namespace gif {

struct Closer {
    void operator()(GifFileType* file) const;
};
using File = std::unique_ptr<GifFileType, Closer>;

// Null for bytes that are damaged, cut short, or declare too large a screen or too many pixels.
[[nodiscard]] File decode(std::string_view bytes);

}  // namespace gif
