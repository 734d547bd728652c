// A picture that nodes can be drawn into at any time, each by its own transform alone, from the bottom-left corner:
//     canvas->begin(); node->visit(); canvas->end();
// Its picture child, centred on its origin, shows it upright. To a plain sprite its texture is upside down.
#pragma once

#include "engine/gfx/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Transparent at first. Null for an empty size.
    static RenderTexture* create(int width, int height) { return engine::create<RenderTexture>(width, height); }
    bool init(int width, int height);

    void begin();
    void beginWithClear(Color color = kTransparent);
    // The texture is complete when this returns.
    void end();
    void clear(Color color = kTransparent);

    Sprite* picture() const { return m_picture; }
    Texture* texture() const { return m_target->texture(); }
    // An upright copy of the pixels.
    Image toImage() const;

private:
    Ref<RenderTarget> m_target;
    Ref<Sprite> m_picture;
};

}  // namespace engine
