#include "engine/io/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/MediaLibrary.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "Pixels are handed to the codecs and to GL as plain bytes");

constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// Left to themselves the codecs start on first use, which two threads could reach together.
void startCodecs() {
    learnWhatTheProcessorCanDo();
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

// The decoder pads a truncated JPEG with grey and says nothing. A whole one has its end marker after its last scan.
bool isWholeJpeg(std::string_view bytes) {
    return bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != std::string_view::npos;
}

// The decoder would notice, but print a complaint of its own that names no file.
bool isWholePng(std::string_view bytes) {
    return bytes.rfind("IEND\xAE\x42\x60\x82") != std::string_view::npos;
}

SDL_Surface* decodeSurface(std::string_view bytes) {
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    if (IMG_isPNG(stream.get()) && isWholePng(bytes)) return IMG_LoadPNG_RW(stream.get());
    if (IMG_isJPG(stream.get()) && isWholeJpeg(bytes)) return IMG_LoadJPG_RW(stream.get());
    SDL_SetError("not a whole PNG or JPEG picture");
    return nullptr;
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF");
}

// The decoder hands a picture in printing inks over as the file keeps them: cyan, magenta, yellow and black, a byte
// each. Files with the colour-transform marker, as nearly all such pictures have, keep the inks inverted.
Image lightOfInks(const SDL_Surface& surface, std::string_view bytes) {
    const std::string_view header = bytes.substr(0, bytes.find("\xFF\xDA"));
    const bool inverted =
        header.find("\xFF\xEE") != std::string_view::npos && header.find("Adobe") != std::string_view::npos;
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* inks = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        for (int x = 0; x < surface.w; ++x, inks += 4) {
            const auto paper = [&](int ink) { return inverted ? inks[ink] : 255 - inks[ink]; };
            const auto light = [&](int ink) { return static_cast<std::uint8_t>((paper(ink) * paper(3) + 127) / 255); };
            image.at(x, y) = {light(0), light(1), light(2), 255};
        }
    }
    return image;
}

// Only written to, and in turn. The stream that SDL hands out is not cleared, so every function is set: one that
// an encoder might call to look back finds that it cannot.
Stream streamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) return stream;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops*) { return 0; };
    return stream;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(indexOf(0, m_height), fill) {}

std::optional<Image> Image::load(std::string_view name) {
    const auto bytes = readFile(name);
    return bytes ? decode(*bytes, name) : std::nullopt;
}

std::optional<std::size_t> Image::bytesOfPixelsIn(std::string_view bytes) {
    const auto byteAt = [bytes](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]));
    };
    const auto bigEndian = [&](std::size_t at, int count) {
        std::size_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byteAt(at + i);
        return value;
    };
    const auto ofSize = [](std::size_t width, std::size_t height) { return width * height * sizeof(Color); };
    // The first chunk of a PNG file is its header, which starts with the width and the height.
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return ofSize(bigEndian(16, 4), bigEndian(20, 4));
    if (!isJpeg(bytes)) return std::nullopt;
    // A JPEG file's segments come one after another up to the frame's, which gives the height and then the width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && byteAt(at) == 0xFF;) {
        const std::size_t marker = byteAt(at + 1);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return ofSize(bigEndian(at + 7, 2), bigEndian(at + 5, 2));
        at += 2 + bigEndian(at + 2, 2);
    }
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    Surface surface(decodeSurface(bytes), SDL_FreeSurface);
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        logError("Malformed file %s: %s", std::string(name).c_str(), SDL_GetError());
        return std::nullopt;
    }

    if (isJpeg(bytes) && surface->format->BytesPerPixel == 4) {
        logError("The picture %s is in printing inks; it is shown in screen colours", std::string(name).c_str());
        return lightOfInks(*surface, bytes);
    }

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * static_cast<int>(sizeof(Color)));
    return image;
}

bool Image::save(const std::filesystem::path& path) const {
    startCodecs();
    // The surface only borrows the pixels, and the encoders only read them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(m_pixels.data()), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    const Stream stream = streamInto(bytes);
    const auto encode = [&] {
        const bool jpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
        return jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality)
                    : IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    };
    if (m_pixels.empty() || !surface || encode() != 0) {
        logError("Cannot encode a picture of %d by %d for %s", m_width, m_height, path.c_str());
        return false;
    }
    return writeFileAtomically(path, bytes);
}

void Image::flipVertically() {
    const auto row = [this](int y) { return pixels().subspan(indexOf(0, y), m_width); };
    for (int y = 0; y < m_height / 2; ++y) std::ranges::swap_ranges(row(y), row(m_height - 1 - y));
}

void Image::premultiply() {
    for (Color& pixel : m_pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
    }
}

void Image::unpremultiply() {
    for (Color& pixel : m_pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
        }
    }
}

}  // namespace engine
