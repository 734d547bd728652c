#include "component/extend/gif/GifDecoder.h"

#include <gif_lib.h>

#include <cstdint>

namespace gif {
namespace {

constexpr int kMaxScreenSide = 4096;
// Of all frames together, at one byte each.
constexpr std::int64_t kMaxFramePixels = std::int64_t{1} << 28;

int readBytes(GifFileType* file, GifByteType* destination, int count) {
    auto& unread = *static_cast<std::string_view*>(file->UserData);
    const std::size_t copied = unread.copy(reinterpret_cast<char*>(destination), count);
    unread.remove_prefix(copied);
    return static_cast<int>(copied);
}

File open(std::string_view& unread) {
    int error = 0;
    return File(DGifOpen(&unread, readBytes, &error));
}

// Passes over the data blocks of an image or an extension without decoding them.
bool skipBlocks(GifFileType& file, int (*first)(GifFileType*, int*, GifByteType**),
                int (*next)(GifFileType*, GifByteType**)) {
    int code = 0;
    GifByteType* block = nullptr;
    if (first(&file, &code, &block) != GIF_OK) return false;
    while (block) {
        if (next(&file, &block) != GIF_OK) return false;
    }
    return true;
}

bool hasSoundSizes(std::string_view unread) {
    const File file = open(unread);
    if (!file || file->SWidth > kMaxScreenSide || file->SHeight > kMaxScreenSide) return false;

    std::int64_t pixels = 0;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (pixels <= kMaxFramePixels && DGifGetRecordType(file.get(), &record) == GIF_OK) {
        if (record == TERMINATE_RECORD_TYPE) return true;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(file.get()) != GIF_OK || !skipBlocks(*file, DGifGetCode, DGifGetCodeNext)) break;
            pixels += std::int64_t{file->Image.Width} * file->Image.Height;
        } else if (!skipBlocks(*file, DGifGetExtension, DGifGetExtensionNext)) {
            break;
        }
    }
    return false;
}

}  // namespace

void Closer::operator()(GifFileType* file) const {
    int error = 0;
    DGifCloseFile(file, &error);
}

File decode(std::string_view bytes) {
    if (!hasSoundSizes(bytes)) return nullptr;
    File file = open(bytes);
    if (!file || DGifSlurp(file.get()) != GIF_OK) return nullptr;
    file->UserData = nullptr;
    return file;
}

}  // namespace gif
