// A GIF sprite that makes a texture of every frame at the start, and then only switches between them.
// Sprites of one file share those frames. It suits short animations; InstantGif suits long ones.
#pragma once

#include <vector>

#include "component/extend/gif/GifBase.h"

class GifSprieFrame {
public:
    virtual ~GifSprieFrame() = default;

    void setFrameData(gif::FrameData data) { frameData = data; }
    std::uint32_t duration() const { return frameData.duration; }
    int index() const { return static_cast<int>(frameData.index); }
    void setSpriteFrame(engine::SpriteFrame* frame) { spriteFrame = frame; }
    engine::SpriteFrame* getSpriteFrame() const { return spriteFrame; }

private:
    gif::FrameData frameData;
    engine::Ref<engine::SpriteFrame> spriteFrame;
};

class CacheGif : public GifBase {
public:
    // Null for a file that cannot be shown, or whose frames would not fit in memory.
    static CacheGif* create(const std::string& path, int repeat) { return engine::create<CacheGif>(path, repeat); }
    ~CacheGif() override;
    virtual bool init(const std::string& path, int repeat);

    std::string getGifFrameName(int index) const override;
    int getCurrentFrameIndex() const override { return currentFrameIndex; }
    int getTotaolFrames() const override { return static_cast<int>(frames.size()); }
    void updateGif(std::uint32_t milliseconds) override;
    virtual engine::SpriteFrame* getGifSpriteFrame(const Bitmap* bitmap, int index);

private:
    void cacheFrames(GIFMovie& source);
    const GifSprieFrame* frameAt(std::uint32_t time) const;
    bool isLastUserOf(const GifSprieFrame& frame) const;

    std::vector<GifSprieFrame> frames;
    std::uint32_t totalDuration = 0;
    std::uint32_t elapsed = 0;
    int currentFrameIndex = -1;
};
