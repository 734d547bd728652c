// Layers and scenes: nodes that start at the visible size and are placed by their bottom-left corner.
// A scene is the root of what the director shows.
#pragma once

#include <vector>

#include "engine/gfx/PictureHold.h"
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

    // Keeps them for as long as the scene lives, such as what was loaded ahead for it and is shown only later.
    void holdPictures(PictureHold pictures) { m_pictures.push_back(std::move(pictures)); }

private:
    std::vector<PictureHold> m_pictures;
};

}  // namespace engine
