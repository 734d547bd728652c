// One texture with copies of the small pictures that have lately been on the screen, so that a row of different
// buttons and icons goes out in one draw call. When it is full it starts again with those that are in use.
#pragma once

#include <map>
#include <span>

#include "engine/gfx/Batch.h"
#include "engine/gfx/ShelfPacker.h"

namespace engine {

class PictureSheet {
public:
    // Makes those batches of the program read from the sheet that can. It may leave another framebuffer bound.
    void adopt(std::span<Batch* const> batches, const Program* program);
    // Makes the sheet, which takes as long as a few frames.
    void prepare();

private:
    struct Copy {
        Weak<Texture> original;  // The address alone could be a later texture's.
        glm::ivec2 corner;
    };

    const Copy* copyOf(const Texture* texture) const;
    bool addAll(std::span<Batch* const> batches);
    bool add(Texture& texture);
    void startAgain();

    Ref<Texture> m_page;
    ShelfPacker m_packer;
    std::map<const Texture*, Copy> m_copies;
    int m_usesBeforeNextStart = 0;
};

}  // namespace engine
