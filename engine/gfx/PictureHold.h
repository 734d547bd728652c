// A set of pictures kept in the texture cache for as long as the hold lives. They are decoded away from the frame and
// uploaded within the memory that the cache keeps for decoded pixels; the hold says when they are all in. When it ends,
// the cache drops those that nothing else holds by then, so that what one screen held goes with it, and what another
// hold or a sprite still uses stays. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

class PictureHold {
public:
    using Ready = std::function<void()>;

    // Holds nothing, and is ready.
    PictureHold() = default;
    // Files that are missing are left out. `ready` is told in a later update, once they are in, unless the hold has
    // ended by then. Pictures that will be drawn small can come with their halved copies (see `Texture::Pixels`).
    explicit PictureHold(const std::vector<std::string>& paths, int halvings = 0, Ready ready = {});
    // The same, loaded before it answers, decoded side by side.
    static PictureHold now(const std::vector<std::string>& paths, int halvings = 0);
    // Holds textures that are loaded already, and is ready.
    static PictureHold of(std::vector<Ref<Texture>> pictures);

    PictureHold(PictureHold&& other) noexcept = default;
    // Ends what this held before.
    PictureHold& operator=(PictureHold&& other) noexcept;
    ~PictureHold();

    bool isReady() const { return !m_held || m_held->isReady; }
    // Empty until it is ready.
    const std::vector<Ref<Texture>>& pictures() const;
    // Gives the pictures back, and leaves the hold empty and ready.
    void end();

private:
    struct Held {
        bool isReady = false;
        std::vector<Ref<Texture>> pictures;
        Ready ready;
    };

    std::shared_ptr<Held> m_held;
};

}  // namespace engine
