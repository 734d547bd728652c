// Layers and scenes: nodes that start at the visible size and are placed by their bottom-left corner.
// A scene is the root of what the director shows.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
