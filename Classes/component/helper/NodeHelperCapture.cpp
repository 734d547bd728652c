// Pictures of layers and nodes.
#include <algorithm>

#include "component/helper/NodeHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

// Draws each node where `pose` puts it, and puts it back.
RenderTexture* capture(const std::vector<Node*>& nodes, Size size, const std::function<void(Node&)>& pose) {
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    target->beginWithClear();
    for (Node* node : nodes) {
        const Vec2 position = node->position(), anchor = node->anchor(), scale = node->scale();
        const bool byAnchor = node->isPositionedByAnchor();
        pose(*node);
        node->visit();
        node->setPosition(position);
        node->setAnchor(anchor);
        node->setScale(scale);
        node->setPositionedByAnchor(byAnchor);
    }
    target->end();
    return target;
}

void pin(Node& node, Vec2 anchor, Vec2 position) {
    node.setPositionedByAnchor(true);
    node.setAnchor(anchor);
    node.setPosition(position);
}

}  // namespace

float NodeHelper::coveringScale(Size size) {
    return std::max(size.width / visibleSize().width, size.height / visibleSize().height);
}

RenderTexture* NodeHelper::captureScreenWithSize(const std::vector<Node*>& layers, Size size) {
    // One side is the screen's own, and must not lose a pixel to rounding.
    constexpr float kRoundingSlack = 0.01f;
    const Size area = size / coveringScale(size);
    return capture(layers, {area.width + kRoundingSlack, area.height + kRoundingSlack},
                   [&](Node& layer) { pin(layer, {}, area.center() - visibleSize().center()); });
}

RenderTexture* NodeHelper::captureScreen(const std::vector<Node*>& layers, Size size, bool keepScale) {
    return capture(layers, size, [&](Node& layer) {
        pin(layer, kAnchorCenter, size.center());
        layer.setScale(keepScale ? 1 : coveringScale(size));
    });
}

RenderTexture* NodeHelper::captureNodeImage(Node* node) {
    return capture({node}, node->size(), [](Node& subject) { subject.setPosition(subject.size().center()); });
}

Sprite* NodeHelper::getScaleSprite(Sprite* sprite, float scale) {
    if (!expect(sprite, "")) return nullptr;
    sprite->setScale(scale);
    const RenderTexture* copy = capture({sprite}, sprite->size() * scale, [](Node& subject) { pin(subject, {}, {}); });
    if (!copy) return nullptr;
    Sprite* scaled = Sprite::create(copy->texture());
    scaled->setFlippedY(true);  // A render texture is upside down.
    return scaled;
}
