#include "component/extend/gif/Movie.h"

const Movie::Info& Movie::info() {
    if (knownInfo.duration == kUnset && !onGetInfo(&knownInfo)) knownInfo = {.duration = 0};
    return knownInfo;
}

bool Movie::setTime(std::uint32_t time) {
    if (time > duration()) time = duration() == 0 ? 0 : time % duration();
    if (time == currentTime) return false;

    currentTime = time;
    const bool changed = onSetTime(time);
    isCanvasStale |= changed;
    return changed;
}

const Bitmap* Movie::bitmap() {
    if (currentTime == kUnset) setTime(0);
    if (isCanvasStale && !onGetBitmap(&canvas)) return nullptr;
    isCanvasStale = false;
    return &canvas;
}
