/*
 * Feeds the clock to updateGif, turns composed canvases into cached textures, and ends the
 * animation once the last frame has come up as often as repeat asks.
 */
#include "component/extend/gif/GifBase.h"

#include <algorithm>

#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

constexpr float kStallSeconds = 1;
constexpr float kMillisPerSecond = 1000;

Image imageOf(const Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.m_width), static_cast<int>(bitmap.m_hight));
    std::transform(bitmap.getRGBA(), bitmap.getRGBA() + bitmap.getPixelLenth(), image.pixels().begin(), [](Rgba pixel) {
        return Color{pixel.red, pixel.green, pixel.blue, pixel.alpha};
    });
    return image;
}

}  // namespace

void GifBase::update(float dt) {
    // A longer step is dropped whole, so after a stall the animation goes on from where it stood.
    if (dt <= kStallSeconds) updateGif(static_cast<std::uint32_t>(dt * kMillisPerSecond));
}

Texture* GifBase::createTexture(const Bitmap* bitmap, int index, bool useCache) {
    TextureCache& cache = TextureCache::instance();
    const std::string key = getGifFrameName(index);
    if (Texture* cached = useCache ? cache.find(key) : nullptr) return cached;
    if (!bitmap || !bitmap->isValid() || index == -1) return nullptr;
    return cache.add(key, imageOf(*bitmap));
}

void GifBase::excuteCallBack() {
    // A copy, because it may replace itself.
    if (const Callback callback = lastFrameCallBack) callback(this);
}

void GifBase::countPlay() {
    // The count falls only on a last frame. From 2 it goes to 1 and plays on, then meets 1 and
    // stops; from 0 it moves away from 1.
    if (!isLastFrame() || repeat-- != 1) return;
    unscheduleUpdate();
    excuteCallBack();
}

void GifBase::releaseTextures() {
    // The sprite lets go of its own texture first, so that removeUnused can find it unused.
    setTexture(nullptr);
    removeAllChildren();
    TextureCache::instance().removeUnused();
}
