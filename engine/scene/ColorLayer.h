// A layer filled with its colour, at its opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    explicit ColorLayer(Color color = kTransparent) { setFill(color); }

    // Colour and opacity at once.
    void setFill(Color color);

protected:
    void draw(const DrawState& state) override;
};

}  // namespace engine
