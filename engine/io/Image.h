// A picture in memory: four bytes a pixel, rows from the top down, alpha not premultiplied.
// A plain value, which any thread may load. Reads and writes PNG and JPEG.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    // Through the search paths. Nothing, after one log line with the name, when it is missing or damaged.
    [[nodiscard]] static std::optional<Image> load(std::string_view name);
    // The same for the bytes of a file that has been read already; the name is for the log line.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes, std::string_view name);
    // The bytes that a PNG or JPEG file's pixels take once decoded, read from its header alone. Nothing for any other
    // bytes, and for a header that is cut short.
    static std::optional<std::size_t> bytesOfPixelsIn(std::string_view bytes);
    // JPEG for ".jpg" and ".jpeg", otherwise PNG.
    bool save(const std::filesystem::path& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::span<Color> pixels() { return m_pixels; }
    std::span<const Color> pixels() const { return m_pixels; }
    // Row 0 is the top one.
    Color& at(int x, int y) { return m_pixels[indexOf(x, y)]; }
    Color at(int x, int y) const { return m_pixels[indexOf(x, y)]; }

    void flipVertically();
    // To and from the form that textures hold.
    void premultiply();
    void unpremultiply();

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

}  // namespace engine
