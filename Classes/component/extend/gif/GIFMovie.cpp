/*
 * Decodes a GIF and composes its frames one upon the other. getGifFrameByIndex and onSetTime
 * merely choose currentIndex; onGetBitmap then brings the canvas there from lastComposedIndex.
 * Between two frames dispose removes the earlier one as its disposal mode asks, and drawFrame puts
 * the next on top. The backup and paintingColor carry over from frame to frame, so frames have to
 * be composed in order, starting with clear.
 */
#include "component/extend/gif/GIFMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr std::uint32_t kMinDelay = 50;
constexpr std::uint32_t kMillisPerDelayUnit = 10;
constexpr int kGraphicControlSize = 4;

struct GraphicControl {
    bool isTransparent = false;
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparentIndex = NO_TRANSPARENT_COLOR;

    // Such a frame is taken off again before the next one, so it need not be drawn when it is only
    // passed on the way.
    bool isTemporary() const { return disposal == DISPOSE_BACKGROUND || disposal == DISPOSE_PREVIOUS; }
};

std::span<const ExtensionBlock> extensionsOf(const SavedImage& frame) {
    return {frame.ExtensionBlocks, static_cast<std::size_t>(frame.ExtensionBlockCount)};
}

std::uint32_t delayOf(const SavedImage& frame) {
    const auto blocks = extensionsOf(frame);
    const auto block = std::ranges::find(blocks, GRAPHICS_EXT_FUNC_CODE, &ExtensionBlock::Function);
    if (block == blocks.end() || block->ByteCount < kGraphicControlSize) return kMinDelay;
    // The delay stands low byte first after the flags: bytes 44 and 1 make 300 units, or 3000 ms.
    // A delay of 2 units would be 20 ms and is raised to 50.
    return std::max(kMinDelay, (block->Bytes[2] << 8 | block->Bytes[1]) * kMillisPerDelayUnit);
}

GraphicControl controlOf(const SavedImage& frame) {
    // Without a readable control block these defaults stand. The index for no transparency is
    // negative, so no pixel matches it.
    GraphicControl control;
    for (const ExtensionBlock& block : extensionsOf(frame)) {
        GraphicsControlBlock read;
        if (block.Function != GRAPHICS_EXT_FUNC_CODE) continue;
        if (DGifExtensionToGCB(block.ByteCount, block.Bytes, &read) != GIF_OK) continue;
        control.disposal = read.DisposalMode;
        control.isTransparent = read.TransparentColor != NO_TRANSPARENT_COLOR;
        if (control.isTransparent) control.transparentIndex = read.TransparentColor;
    }
    return control;
}

Rgba colorOf(const ColorMapObject& palette, int index) {
    // An index beyond the palette falls back to its first colour.
    const GifColorType& entry = palette.Colors[index < palette.ColorCount ? index : 0];
    return {Rgba::kOpaque, entry.Red, entry.Green, entry.Blue};
}

bool covers(const GifImageDesc& a, const GifImageDesc& b) {
    return a.Left <= b.Left && b.Left + b.Width <= a.Left + a.Width && a.Top <= b.Top &&
           b.Top + b.Height <= a.Top + a.Height;
}

// Calls `paint` with each row's number and those of its pixels that lie on the bitmap.
void forEachRow(Bitmap& bitmap, const GifImageDesc& area, auto paint) {
    // Cuts off what sticks out on the right and below: an area 20 wide at 90 on a canvas of 100
    // keeps 10 pixels a row. An area wholly outside gives 0 or less, which must not become the
    // length of a span.
    const int width = std::min(area.Width, static_cast<int>(bitmap.m_width) - area.Left);
    const int height = std::min(area.Height, static_cast<int>(bitmap.m_hight) - area.Top);
    if (width <= 0) return;
    for (int row = 0; row < height; ++row) paint(row, std::span(bitmap.getAddr(area.Left, area.Top + row), width));
}

void drawFrame(Bitmap& bitmap, const SavedImage& frame, const ColorMapObject* globalPalette) {
    const ColorMapObject* palette = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : globalPalette;
    // Without a complete palette the frame leaves the canvas as it is.
    if (!palette || palette->ColorCount != 1 << palette->BitsPerPixel) return;

    const int transparentIndex = controlOf(frame).transparentIndex;
    forEachRow(bitmap, frame.ImageDesc, [&](int row, std::span<Rgba> pixels) {
        // Steps by the frame's full width, not the visible part: if 10 of 20 pixels are visible,
        // row 2 still starts at 40.
        const GifByteType* index = frame.RasterBits + row * frame.ImageDesc.Width;
        for (Rgba& pixel : pixels) {
            if (*index != transparentIndex) pixel = colorOf(*palette, *index);
            ++index;
        }
    });
}

}  // namespace

std::unique_ptr<GIFMovie> GIFMovie::create(const std::string& path) {
    auto movie = std::make_unique<GIFMovie>();
    return movie->init(path) ? std::move(movie) : nullptr;
}

bool GIFMovie::init(const std::string& path) {
    const std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) return false;
    file = gif::decode(*bytes);
    if (!file) engine::logError("The GIF %s cannot be decoded", path.c_str());
    return file != nullptr;
}

int GIFMovie::getGifCount() const {
    return file ? file->ImageCount : 0;
}

GifFrame GIFMovie::getGifFrameByIndex(int index) {
    if (index < 0 || index >= getGifCount()) return {};
    currentIndex = index;
    onGetBitmap(&canvas);
    return {&canvas, {delayOf(file->SavedImages[index]), static_cast<std::uint32_t>(index)}};
}

bool GIFMovie::onGetInfo(Info* info) {
    if (!file) return false;
    *info = {.duration = 0, .width = file->SWidth, .height = file->SHeight, .isOpaque = false};
    for (int i = 0; i < getGifCount(); ++i) info->duration += delayOf(file->SavedImages[i]);
    return true;
}

bool GIFMovie::onSetTime(std::uint32_t time) {
    if (!file) return false;
    std::uint32_t frameEnd = 0;
    for (currentIndex = 0; currentIndex < getGifCount(); ++currentIndex) {
        frameEnd += delayOf(file->SavedImages[currentIndex]);
        // Tells whether the canvas has to be composed anew. With delays of 100 and 60, time 100
        // gives frame 0 and 101 gives frame 1.
        if (frameEnd >= time) return currentIndex != lastComposedIndex;
    }
    currentIndex = getGifCount() - 1;
    return true;
}

bool GIFMovie::onGetBitmap(Bitmap* bitmap) {
    // An area of 0 has to be turned away here, because allocateBitmap would stop the program.
    if (getGifCount() == 0 || file->SWidth <= 0 || file->SHeight <= 0) return false;
    bitmap->m_width = file->SWidth;
    bitmap->m_hight = file->SHeight;
    if (!bitmap->hasData()) {
        bitmap->allocateBitmap();
        lastComposedIndex = -1;
    }

    const int last = std::clamp(currentIndex, 0, getGifCount() - 1);
    // From frame 2 to 5 this runs through 3, 4 and 5; back from 5 to 2 it runs through 0, 1 and 2;
    // for the same frame it does nothing.
    for (int i = lastComposedIndex > last ? 0 : lastComposedIndex + 1; i <= last; ++i) {
        const SavedImage& frame = file->SavedImages[i];
        if (i == 0) {
            clear(*bitmap);
        } else {
            dispose(*bitmap, file->SavedImages[i - 1], frame);
        }
        if (i == last || !controlOf(frame).isTemporary()) drawFrame(*bitmap, frame, file->SColorMap);
    }
    lastComposedIndex = last;
    return true;
}

void GIFMovie::clear(Bitmap& bitmap) {
    if (file->SColorMap && !controlOf(file->SavedImages[0]).isTransparent) {
        paintingColor = colorOf(*file->SColorMap, file->SBackGroundColor);
    }
    bitmap.eraseColor(paintingColor);
    // Gives a first frame that is disposed of by restoring something to restore.
    backup = bitmap;
}

void GIFMovie::dispose(Bitmap& bitmap, const SavedImage& previous, const SavedImage& next) {
    const int disposal = controlOf(previous).disposal;
    const GraphicControl coming = controlOf(next);
    const bool savesCanvas = coming.disposal == DISPOSE_PREVIOUS;
    // What the next frame hides need not be removed, unless it would come back with the saved canvas.
    if (savesCanvas || coming.isTransparent || !covers(next.ImageDesc, previous.ImageDesc)) {
        // The swap spares a copy. What it leaves in the backup is stale, but line by line the rule
        // holds that a frame to be undone this way has its canvas saved before it is drawn.
        if (disposal == DISPOSE_PREVIOUS) bitmap.swap(backup);
        if (disposal == DISPOSE_BACKGROUND) {
            forEachRow(bitmap, previous.ImageDesc, [this](int, auto row) { std::ranges::fill(row, paintingColor); });
        }
    }
    // Only after the previous frame is removed, or it would come back with the saved canvas.
    if (savesCanvas) backup = bitmap;
}
