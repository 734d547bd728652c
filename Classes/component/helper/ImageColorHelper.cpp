#include "component/helper/ImageColorHelper.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kFull = 255;
constexpr int kHalf = 128;
constexpr int kPercent = 100;
constexpr int kCircle = 360;
constexpr int kSextant = 60;

struct Rgb {
    int r, g, b;
};

// What a pixel keeps while its hue turns.
struct Tone {
    int max, min, lightness, saturation;
};

int clampColorComponent(int value) {
    return std::clamp(value, 0, kFull);
}

Rgb eachChannel(Rgb rgb, auto change) {
    return {clampColorComponent(change(rgb.r)), clampColorComponent(change(rgb.g)), clampColorComponent(change(rgb.b))};
}

int hueOf(Rgb rgb, const Tone& tone) {
    const int delta = tone.max - tone.min;
    if (rgb.r == tone.max) return (rgb.g - rgb.b) * kSextant / delta;
    if (rgb.g == tone.max) return (rgb.b - rgb.r) * kSextant / delta + 2 * kSextant;
    return (rgb.r - rgb.g) * kSextant / delta + 4 * kSextant;
}

// The channel between the largest and the smallest: it rises through even sextants and falls through odd ones.
int middleChannel(int hue, const Tone& tone) {
    const int degrees = hue / kSextant % 2 == 0 ? hue % kSextant : kSextant - hue % kSextant;
    const int pure = (degrees * kFull + kSextant / 2) / kSextant;
    const int mid = pure - (pure - kHalf) * (kFull - tone.saturation) / kFull;
    const int lift = tone.lightness - kHalf;
    return clampColorComponent(mid + (lift > 0 ? (kFull - mid) * lift + kHalf / 2 : mid * lift) / kHalf);
}

Rgb rotateHue(Rgb rgb, const Tone& tone, int shift) {
    const int hue = (hueOf(rgb, tone) + shift % kCircle + 2 * kCircle) % kCircle;
    const int max = tone.max;
    const int mid = middleChannel(hue, tone);
    const int min = tone.min;
    const Rgb bySextant[] = {{max, mid, min}, {mid, max, min}, {min, max, mid},
                             {min, mid, max}, {mid, min, max}, {max, min, mid}};
    return bySextant[hue / kSextant];
}

Rgb saturate(Rgb rgb, const Tone& tone, int amount) {
    // A rise stops at full saturation.
    const int gain = amount > 0 ? kFull * kFull / std::max(kFull - amount, tone.saturation) - kFull : amount;
    return eachChannel(rgb, [&](int channel) { return channel + (channel - tone.lightness) * gain / kFull; });
}

Rgb adjustHueSaturation(Rgb rgb, int hue, int saturation) {
    const auto [min, max] = std::minmax({rgb.r, rgb.g, rgb.b});
    if (min == max) return rgb;

    const int sum = max + min;
    const Tone tone{max, min, sum / 2, (max - min) * kFull / std::min(sum, 2 * kFull - sum)};
    return saturate(hue == 0 ? rgb : rotateHue(rgb, tone, hue), tone, saturation);
}

Rgb adjustBrightness(Rgb rgb, int alpha, int amount) {
    return eachChannel(rgb, [=](int channel) {
        if (amount > 0) return ((kFull - channel) * amount / kFull + channel) * alpha / kFull;
        return channel * amount / kFull + channel;
    });
}

void setRGB(Color& pixel, Rgb rgb) {
    pixel.r = static_cast<std::uint8_t>(rgb.r);
    pixel.g = static_cast<std::uint8_t>(rgb.g);
    pixel.b = static_cast<std::uint8_t>(rgb.b);
}

}  // namespace

Image* ImageColorHelper::imageWithHSB(Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) return image;
    if (!image || image->pixels().empty()) {
        logError("Create PixelData error!");
        return nullptr;
    }
    for (Color& pixel : image->pixels()) {
        if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
        const Rgb tinted = adjustHueSaturation({pixel.r, pixel.g, pixel.b}, hue, saturation * kFull / kPercent);
        setRGB(pixel, adjustBrightness(tinted, pixel.a, brightness * kFull / kPercent));
    }
    return image;
}

Color ImageColorHelper::readImageRGBA(const Image* image, Vec2 point) {
    const bool inside = image && point.x >= 0 && point.y >= 0 && point.x < image->width() && point.y < image->height();
    return inside ? image->at(static_cast<int>(point.x), static_cast<int>(point.y)) : kTransparent;
}
