// The canvas that the frames of a GIF are composed on: RGBA pixels, row after row from the top.
// Set its width and height, then allocate it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Rgba {
    Rgba() = default;
    // Alpha comes first here, and last in memory.
    Rgba(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) : red(r), green(g), blue(b), alpha(a) {}

    void setColor(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) { *this = {a, r, g, b}; }
    bool operator==(const Rgba&) const = default;

    static constexpr std::uint8_t kOpaque = 255;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

class Bitmap {
public:
    // 64 by 64, in bands of red, green and blue.
    static std::unique_ptr<Bitmap> getDebugBitmap();

    Bitmap() = default;
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    virtual ~Bitmap() = default;

    // Stops the program when pixels are held already or the area is 0.
    void allocateBitmap();
    void resetBitmap() { m_data = std::vector<Rgba>(); }
    bool hasData() const { return !m_data.empty(); }
    bool isValid() const { return m_width != 0 && m_hight != 0 && hasData(); }

    std::size_t getPixelLenth() const { return std::size_t{m_width} * m_hight; }
    const Rgba* getRGBA() const { return hasData() ? m_data.data() : nullptr; }
    Rgba* getAddr(int x, int y) { return &m_data[static_cast<std::size_t>(y) * m_width + x]; }
    // A translucent colour is premultiplied first.
    void eraseColor(Rgba color);
    void swap(Bitmap& other) noexcept;

    std::uint32_t m_width = 0;
    std::uint32_t m_hight = 0;

private:
    std::vector<Rgba> m_data;
};
