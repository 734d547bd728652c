/*
 * Allocates, fills and exchanges the pixels of a canvas, whose number allocateBitmap takes from
 * the width and height set beforehand.
 */
#include "component/extend/gif/Bitmap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

std::unique_ptr<Bitmap> Bitmap::getDebugBitmap() {
    constexpr int kSide = 64;
    constexpr int kBandHeight = 20;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->m_width = bitmap->m_hight = kSide;
    bitmap->allocateBitmap();
    bitmap->eraseColor({Rgba::kOpaque, 0, 0, 255});
    std::fill_n(bitmap->getAddr(0, 0), kBandHeight * kSide, Rgba{Rgba::kOpaque, 255, 0, 0});
    // Rows 0 to 19 are red by now; this colours 20 to 39, and 40 to 63 stay blue.
    std::fill_n(bitmap->getAddr(0, kBandHeight), kBandHeight * kSide, Rgba{Rgba::kOpaque, 0, 255, 0});
    return bitmap;
}

void Bitmap::allocateBitmap() {
    if (!engine::expect(!hasData() && getPixelLenth() > 0, "m_data == NULL && m_width * m_hight > 0")) std::abort();
    m_data.resize(getPixelLenth());
}

void Bitmap::eraseColor(Rgba color) {
    // The shift divides by 256, so 200 at alpha 128 becomes 100. Opaque colours skip it, or 255
    // would come out as 254.
    if (color.alpha != Rgba::kOpaque) {
        for (std::uint8_t* channel : {&color.red, &color.green, &color.blue}) {
            *channel = static_cast<std::uint8_t>(*channel * color.alpha >> 8);
        }
    }
    std::ranges::fill(m_data, color);
}

void Bitmap::swap(Bitmap& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_width, other.m_width);
    std::swap(m_hight, other.m_hight);
}
