// A timed sequence of pictures. Set the time, then ask for the bitmap: it is drawn only when the frame has changed.
// Times are in milliseconds.
#pragma once

#include <cstdint>

#include "component/extend/gif/Bitmap.h"

class Movie {
public:
    static constexpr std::uint32_t kUnset = UINT32_MAX;

    struct Info {
        std::uint32_t duration = kUnset;
        int width = 0;
        int height = 0;
        bool isOpaque = false;
    };

    virtual ~Movie() = default;

    std::uint32_t duration() { return info().duration; }
    int width() { return info().width; }
    int height() { return info().height; }
    bool isOpaque() { return info().isOpaque; }

    // Both answer whether the frame changed. A time past the duration wraps around.
    bool setTime(std::uint32_t time);
    bool appendTime(std::uint32_t time) { return setTime(currentTime + time); }
    // Null when there is nothing to show.
    const Bitmap* bitmap();

protected:
    virtual bool onGetInfo(Info* info) = 0;
    virtual bool onSetTime(std::uint32_t time) = 0;
    virtual bool onGetBitmap(Bitmap* bitmap) = 0;

    Bitmap canvas;

private:
    const Info& info();

    Info knownInfo;
    std::uint32_t currentTime = kUnset;
    bool isCanvasStale = true;
};
