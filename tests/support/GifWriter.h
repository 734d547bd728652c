// Writes small GIF files through giflib, from pictures drawn as text. Header only, so that only the test programs
// that use it need the library.
#pragma once

#include <gif_lib.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The letters of a picture, in palette order. White is the background; a frame with a '.' has transparency.
inline constexpr std::string_view kGifLetters = "RGBW.";
inline constexpr std::array<GifColorType, 8> kGifPalette{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};

struct GifPicture {
    std::vector<std::string> rows;
    int left = 0;
    int top = 0;
    int disposal = DISPOSE_DO_NOT;
    std::optional<int> delay = 10;  // Hundredths of a second. Without one the frame has no graphic control.
};

inline void putGifPicture(GifFileType* file, const GifPicture& picture) {
    GraphicsControlBlock control{picture.disposal, false, picture.delay.value_or(0), NO_TRANSPARENT_COLOR};
    std::vector<GifPixelType> pixels;
    for (const std::string& row : picture.rows) {
        for (const char letter : row) {
            pixels.push_back(static_cast<GifPixelType>(kGifLetters.find(letter)));
            if (letter == '.') control.TransparentColor = pixels.back();
        }
    }
    if (picture.delay) {
        GifByteType bytes[4];
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&control, bytes)), bytes);
    }
    EGifPutImageDesc(file, picture.left, picture.top, static_cast<int>(picture.rows.front().size()),
                     static_cast<int>(picture.rows.size()), false, nullptr);
    EGifPutLine(file, pixels.data(), static_cast<int>(pixels.size()));
}

inline std::string encodeGif(int width, int height, const std::vector<GifPicture>& pictures) {
    const auto append = [](GifFileType* file, const GifByteType* data, int count) {
        static_cast<std::string*>(file->UserData)->append(data, data + count);
        return count;
    };
    std::string bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, append, &error);
    EGifSetGifVersion(file, true);
    ColorMapObject* palette = GifMakeMapObject(kGifPalette.size(), kGifPalette.data());
    EGifPutScreenDesc(file, width, height, 8, static_cast<int>(kGifLetters.find('W')), palette);
    GifFreeMapObject(palette);
    for (const GifPicture& picture : pictures) putGifPicture(file, picture);
    EGifCloseFile(file, &error);
    return bytes;
}
