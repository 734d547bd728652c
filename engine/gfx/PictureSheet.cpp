#include "engine/gfx/PictureSheet.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// No power of two, or the rows of a picture would all compete for the same lines of the processor's cache. A lap of
// every screen fills it to between half and four fifths before each start; a page of 1024 starts three times as
// often, and finds no room for a picture forty times as often.
constexpr int kPageSide = 1360;
constexpr int kLongestSide = 320;
constexpr int kLargestArea = 200 * 200;
// A screen with more pictures than fit must not have them copied anew in every frame.
constexpr int kUsesBetweenStarts = 60;

// A picture stored without its margins is a large one; a copy of what it stores would need its place as well.
bool isSmall(const Texture& texture) {
    return !texture.isCropped() && std::max(texture.width(), texture.height()) <= kLongestSide &&
           texture.width() * texture.height() <= kLargestArea;
}

// With a rim that repeats its edges, which is what filtering finds beyond the edges of the original.
void copyWithRim(const Texture& from, const Texture& to, glm::ivec2 corner) {
    struct Span {
        int from;
        int to;
        int length;
    };
    const auto spansOf = [](int side) { return std::array<Span, 3>{{{0, -1, 1}, {0, 0, side}, {side - 1, side, 1}}}; };

    const GlName reader = GlName::generate(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, reader.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.glName(), 0);
    glBindTexture(GL_TEXTURE_2D, to.glName());
    for (const Span& y : spansOf(from.height())) {
        for (const Span& x : spansOf(from.width())) {
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x + x.to, corner.y + y.to, x.from, y.from, x.length, y.length);
        }
    }
}

}  // namespace

void PictureSheet::adopt(std::span<Batch* const> batches, const Program* program) {
    std::vector<Batch*> suitable;
    for (Batch* batch : batches) {
        const Material material = batch->material();
        if (material.program == program && material.texture->isAsLoaded() && isSmall(*material.texture) &&
            batch->staysInTexture()) {
            suitable.push_back(batch);
        }
    }
    if (suitable.size() < 2) return;

    m_usesBeforeNextStart = std::max(0, m_usesBeforeNextStart - 1);
    if (!addAll(suitable) && m_usesBeforeNextStart == 0) {
        startAgain();
        if (!addAll(suitable)) m_usesBeforeNextStart = kUsesBetweenStarts;
    }
    for (Batch* batch : suitable) {
        if (const Copy* copy = copyOf(batch->material().texture)) batch->exchangeTexture(*m_page, copy->corner);
    }
}

const PictureSheet::Copy* PictureSheet::copyOf(const Texture* texture) const {
    const auto found = m_copies.find(texture);
    return found != m_copies.end() && found->second.original ? &found->second : nullptr;
}

// Tallest first, which fills the shelves best.
bool PictureSheet::addAll(std::span<Batch* const> batches) {
    std::vector<Texture*> missing;
    for (const Batch* batch : batches) {
        if (Texture* texture = batch->material().texture; !copyOf(texture)) missing.push_back(texture);
    }
    std::ranges::stable_sort(missing, std::greater(), &Texture::height);
    bool allFit = true;
    for (Texture* texture : missing) allFit &= copyOf(texture) || add(*texture);
    return allFit;
}

bool PictureSheet::add(Texture& texture) {
    const auto room = m_packer.place({texture.width() + 2, texture.height() + 2});
    if (!room) return false;
    const Copy& copy = m_copies[&texture] = {&texture, *room + 1};
    copyWithRim(texture, *m_page, copy.corner);
    return true;
}

void PictureSheet::prepare() {
    if (!m_page) m_page = Texture::transparent(kPageSide, kPageSide);
}

void PictureSheet::startAgain() {
    prepare();
    if (m_page) m_packer = ShelfPacker({kPageSide, kPageSide});
    m_copies.clear();
}

}  // namespace engine
