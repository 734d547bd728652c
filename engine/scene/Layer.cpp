/*
 * Sizes a layer to the visible area and has it turn and scale about its centre.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(visibleSize());
    setAnchor(kAnchorCenter);
    setPositionedByAnchor(false);
}

}  // namespace engine
