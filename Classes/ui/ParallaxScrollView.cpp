#include "ui/ParallaxScrollView.h"

#include "depends/rklibrary/RKVisibleRect.h"

using namespace engine;

namespace {

constexpr Vec2 kContentRatio{1, 1};
constexpr Vec2 kRatioPerStep{0.25f, 0.25f};

constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr Vec2 kMiddleRight{1, 0.5f};
constexpr Vec2 kMiddleBottom{0.5f, 0};
constexpr Vec2 kMiddleTop{0.5f, 1};

}  // namespace

bool ParallaxScrollView::initWithViewSize(Size viewSize) {
    setSize(viewSize);
    initParallaxLayers();
    return true;
}

void ParallaxScrollView::initParallaxLayers() {
    parallaxNode = ParallaxNode::create();
    setContent(parallaxNode);
}

void ParallaxScrollView::setParallaxEnable(bool enabled) {
    parallaxEnabled = enabled;
    parallaxNode->setParallaxEnabled(enabled);
}

void ParallaxScrollView::addChildToParallax(Node* node, ShotType shot, bool addDesignOffset) {
    const float step = parallaxEnabled ? static_cast<float>(shot) : 0;
    const Vec2 across{isVertical(), isHorizontal()};
    if (addDesignOffset) node->setPosition(node->position() + RKVisibleRect::getDesignOffset() * across);
    parallaxNode->addLayer(node, node->z(), kContentRatio + kRatioPerStep * step, node->position());
}

void ParallaxScrollView::addChildToBg(Node* node) {
    Size extent = contentSize();
    if (currentPos == Vec2()) currentPos = extent.center() * Vec2(!isHorizontal(), !isVertical());
    if (isHorizontal()) {
        addScenery(node, kMiddleLeft, currentPos);
        extent.width = currentPos.x += node->size().width;
    } else if (isVertical()) {
        addScenery(node, kMiddleBottom, currentPos);
        extent.height = currentPos.y += node->size().height;
    } else {
        addScenery(node, node->anchor(), currentPos);
    }
    setContentSize(extent);
}

void ParallaxScrollView::addChildToLeftOrBottomRebound(Node* node) {
    if (isHorizontal())
        addScenery(node, kMiddleRight, {0, currentPos.y});
    else
        addScenery(node, kMiddleTop, {currentPos.x, 0});
}

void ParallaxScrollView::addChildToRightOrTopRebound(Node* node) {
    if (isHorizontal())
        addScenery(node, kMiddleLeft, {contentSize().width, currentPos.y});
    else
        addScenery(node, kMiddleBottom, {currentPos.x, contentSize().height});
}

void ParallaxScrollView::addScenery(Node* node, Vec2 anchor, Vec2 position) {
    node->setAnchor(anchor);
    node->setPosition(position);
    addChildToParallax(node, ShotType::Long, false);
}
