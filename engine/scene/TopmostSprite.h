// A sprite that shows above the whole scene, wherever in the tree it hangs. It moves, hides and goes with its
// parent like any other. Drawn outside a frame, into a render texture, it keeps its place in the tree's order.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class TopmostSprite : public Sprite {
public:
    // Draws the tree, and then the topmost sprites that were met in it.
    static void visitScene(Node& scene);

protected:
    void draw(const DrawState& state) override;
};

}  // namespace engine
