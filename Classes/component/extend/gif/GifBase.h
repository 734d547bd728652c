// What the two sprites that play a GIF share: the clock, the textures made of its frames, and the count of plays,
// after which the sprite rests on the last frame and calls back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "component/extend/gif/GIFMovie.h"
#include "engine/scene/Sprite.h"

class GifBase : public engine::Sprite {
public:
    using Callback = std::function<void(GifBase*)>;

    // The key that the frame is cached under.
    virtual std::string getGifFrameName(int /*index*/) const { return gifName; }
    virtual int getCurrentFrameIndex() const { return movie ? movie->getCurrentIndex() : -1; }
    virtual int getTotaolFrames() const { return movie ? movie->getGifCount() : 0; }
    bool isLastFrame() const { return getTotaolFrames() == getCurrentFrameIndex() + 1; }

    void update(float dt) override;
    virtual void updateGif(std::uint32_t milliseconds) = 0;
    // Replaces the cached texture of that frame, unless `useCache` finds one.
    virtual engine::Texture* createTexture(const Bitmap* bitmap, int index, bool useCache);

    GIFMovie* getGifMovie() const { return movie.get(); }
    void setGifMovie(std::unique_ptr<GIFMovie> value) { movie = std::move(value); }
    // The plays that are left; 0 or less plays for ever.
    int getRepeat() const { return repeat; }
    void setRepeat(int plays) { repeat = plays; }
    const Callback& getLastFrameCallBack() const { return lastFrameCallBack; }
    void setLastFrameCallBack(Callback callback) { lastFrameCallBack = std::move(callback); }
    void excuteCallBack();

protected:
    // To be called after every change of frame.
    void countPlay();
    void releaseTextures();

    std::string gifName;

private:
    std::unique_ptr<GIFMovie> movie;
    int repeat = 1;
    Callback lastFrameCallBack;
};
