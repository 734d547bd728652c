/*
 * Composes the frames of a GIF once, in init, and afterwards picks among the finished ones by the
 * time that has passed. The movie lives only as long as cacheFrames needs it. Textures and sprite
 * frames go into the global caches under the file's name and the frame's index, where a later
 * sprite of the same file finds them. The destructor takes out those that nobody else uses.
 */
#include "component/extend/gif/CacheGif.h"

#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

// Every frame becomes a texture of the whole screen, however little of it the frame changes.
constexpr std::int64_t kMaxCachedPixels = std::int64_t{1} << 27;

bool fitsInMemory(GIFMovie& source) {
    // The first factor makes the whole product 64 bits wide. At 1024 by 1024 the limit lets 128
    // frames through.
    return std::int64_t{source.width()} * source.height() * source.getGifCount() <= kMaxCachedPixels;
}

}  // namespace

CacheGif::~CacheGif() {
    for (const GifSprieFrame& frame : frames) {
        if (!isLastUserOf(frame)) continue;
        const Texture* texture = frame.getSpriteFrame()->texture();
        TextureCache::instance().remove(texture);
        SpriteFrameCache::instance().removeFramesOf(texture);
    }
    frames.clear();
    releaseTextures();
}

bool CacheGif::init(const std::string& path, int repeat) {
    setRepeat(repeat);
    gifName = path;
    if (const auto source = GIFMovie::create(path); source && fitsInMemory(*source)) cacheFrames(*source);
    if (frames.empty()) return false;

    setFrame(frames.front().getSpriteFrame());
    if (frames.size() > 1) scheduleUpdate();
    return true;
}

void CacheGif::cacheFrames(GIFMovie& source) {
    for (int index = 0; index < source.getGifCount(); ++index) {
        const GifFrame composed = source.getGifFrameByIndex(index);
        SpriteFrame* spriteFrame = getGifSpriteFrame(composed.bitmap, index);
        if (!spriteFrame) continue;
        GifSprieFrame& frame = frames.emplace_back();
        frame.setFrameData(composed.frameData);
        frame.setSpriteFrame(spriteFrame);
        totalDuration += frame.duration();
    }
}

std::string CacheGif::getGifFrameName(int index) const {
    return formatText("%s_%d", gifName.c_str(), index);
}

SpriteFrame* CacheGif::getGifSpriteFrame(const Bitmap* bitmap, int index) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    const std::string key = getGifFrameName(index);
    if (SpriteFrame* shared = cache.find(key)) return shared;

    Texture* texture = createTexture(bitmap, index, true);
    if (!texture) return nullptr;
    // Not autoreleased: the pool's reference would pass for another user.
    cache.add(key, makeRef<SpriteFrame>(*texture, texture->rect()));
    return cache.find(key);
}

void CacheGif::updateGif(std::uint32_t milliseconds) {
    if (totalDuration == 0) return;
    // Past the end the time starts again from the first frame, also after a step longer than the whole animation.
    elapsed += milliseconds;
    // The result runs from 1 to the total, not from 0: with a total of 300, 301 becomes 1 and 650
    // becomes 50, while 600 becomes 300 and still shows the last frame.
    if (elapsed > totalDuration) elapsed = (elapsed - 1) % totalDuration + 1;

    const GifSprieFrame* frame = frameAt(elapsed);
    if (!frame || frame->index() == currentFrameIndex) return;
    setFrame(frame->getSpriteFrame());
    currentFrameIndex = frame->index();
    // Has to follow the new index, which isLastFrame reads.
    countPlay();
}

const GifSprieFrame* CacheGif::frameAt(std::uint32_t time) const {
    std::uint32_t frameEnd = 0;
    for (const GifSprieFrame& frame : frames) {
        frameEnd += frame.duration();
        // The end of a frame still belongs to it: with durations of 100 and 50, time 100 finds the
        // first and 101 the second.
        if (frameEnd >= time) return &frame;
    }
    return nullptr;
}

bool CacheGif::isLastUserOf(const GifSprieFrame& frame) const {
    const SpriteFrame* spriteFrame = frame.getSpriteFrame();
    const bool isCached = SpriteFrameCache::instance().find(getGifFrameName(frame.index())) == spriteFrame;
    // One reference is held by this sprite's own list and one by the cache, if the cache still has
    // this very frame under the key. A higher count means another user.
    return spriteFrame->referenceCount() == (isCached ? 2 : 1);
}
