// A scroll view onto scenery: background pieces laid end to end, layers that move faster than they do,
// and pieces beyond either end that show while the view bounces.
#pragma once

#include "engine/scene/ParallaxNode.h"
#include "engine/ui/ScrollView.h"

class ParallaxScrollView : public engine::ScrollPane {
public:
    // Each step nearer moves a quarter of the content's speed faster.
    enum class ShotType { Long, Full, Medium, Close, CloseUp };

    static ParallaxScrollView* create(engine::Size viewSize) {
        return engine::createWith<ParallaxScrollView>(&ParallaxScrollView::initWithViewSize, viewSize);
    }
    bool initWithViewSize(engine::Size viewSize);
    void initParallaxLayers();

    // While off, all layers move with the content, and those added then always will.
    void setParallaxEnable(bool enabled);
    // The design offset is added across the scroll direction.
    void addChildToParallax(engine::Node* node, ShotType shot, bool addDesignOffset);
    // After the previous piece; the content grows with it.
    void addChildToBg(engine::Node* node);
    void addChildToLeftOrBottomRebound(engine::Node* node);
    void addChildToRightOrTopRebound(engine::Node* node);

    engine::ParallaxNode* getParallaxNode() const { return parallaxNode; }
    void setParallaxNode(engine::ParallaxNode* node) { parallaxNode = node; }
    // Where the next background piece goes.
    engine::Vec2 getCurrentPos() const { return currentPos; }
    void setCurrentPos(engine::Vec2 position) { currentPos = position; }

private:
    bool isHorizontal() const { return direction() == engine::ScrollDirection::Horizontal; }
    bool isVertical() const { return direction() == engine::ScrollDirection::Vertical; }
    void addScenery(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position);

    engine::Ref<engine::ParallaxNode> parallaxNode;
    engine::Vec2 currentPos;
    bool parallaxEnabled = true;
};
