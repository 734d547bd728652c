#include "component/extend/gif/InstantGif.h"

#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

std::uint32_t nextInstanceNumber() {
    static std::uint32_t counter = 0;
    counter = (counter + 1) % UINT32_MAX;
    return counter;
}

}  // namespace

InstantGif::InstantGif() : instanceNumber(nextInstanceNumber()) {}

InstantGif::~InstantGif() {
    TextureCache::instance().remove(InstantGif::getGifFrameName(0));
    releaseTextures();
}

bool InstantGif::init(const std::string& path, int repeat) {
    setRepeat(repeat);
    setGifMovie(GIFMovie::create(path));
    if (getTotaolFrames() == 0) return false;

    if (getTotaolFrames() > 1) scheduleUpdate();
    getGifMovie()->setTime(0);
    showCurrentFrame();
    return texture() != nullptr;
}

std::string InstantGif::getGifFrameName(int /*index*/) const {
    return formatText("%s_instant_%u", gifName.c_str(), instanceNumber);
}

void InstantGif::updateGif(std::uint32_t milliseconds) {
    if (!getGifMovie() || !getGifMovie()->appendTime(milliseconds)) return;
    showCurrentFrame();
    countPlay();
}

void InstantGif::showCurrentFrame() {
    setTexture(createTexture(getGifMovie()->bitmap(), 0, false));
}
