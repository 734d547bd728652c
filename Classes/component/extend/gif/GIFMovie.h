// An animated GIF, decoded whole, whose frames are composed on one canvas by the rules for transparency and
// disposal. Going forward draws only the frames in between; going back starts again from the first.
#pragma once

#include <string>

#include "component/extend/gif/GifDecoder.h"
#include "component/extend/gif/Movie.h"

struct SavedImage;

namespace gif {

struct FrameData {
    static constexpr std::uint32_t kNoIndex = UINT32_MAX;

    std::uint32_t duration = 0;  // Milliseconds.
    std::uint32_t index = kNoIndex;
};

}  // namespace gif

struct GifFrame {
    const Bitmap* bitmap = nullptr;  // The movie's canvas, which its next composition overwrites.
    gif::FrameData frameData{Movie::kUnset, gif::FrameData::kNoIndex};
};

class GIFMovie : public Movie {
public:
    // Null for a file that is missing, damaged or too large.
    [[nodiscard]] static std::unique_ptr<GIFMovie> create(const std::string& path);
    virtual bool init(const std::string& path);

    int getGifCount() const;
    int getCurrentIndex() const { return currentIndex; }
    // A frame without a bitmap when there is no such index.
    GifFrame getGifFrameByIndex(int index);

protected:
    bool onGetInfo(Info* info) override;
    bool onSetTime(std::uint32_t time) override;
    bool onGetBitmap(Bitmap* bitmap) override;

private:
    void clear(Bitmap& bitmap);
    void dispose(Bitmap& bitmap, const SavedImage& previous, const SavedImage& next);

    gif::File file;
    int currentIndex = -1;
    int lastComposedIndex = -1;
    Bitmap backup;
    Rgba paintingColor;
};
