// A colour layer that takes every touch on the screen while it is visible, whatever its own size.
// It can come and go by scaling, sliding or fading; going ends with its removal.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Input.h"

class PopLayer : public engine::ColorLayer {
public:
    static PopLayer* create(engine::Color color) { return engine::create<PopLayer>(color); }
    virtual bool init(engine::Color color);

    bool touchBegan(engine::Touch* touch);

    void showWithScale(float duration);
    void hideWithScale(float duration);
    // Slides in from below, unless it is in already.
    void showWithMove(float duration);
    void hideWithMove(float duration);
    void showWithFade(float duration);
    void hideWithFade(float duration);

private:
    void showAt(engine::Vec2 anchor, engine::Vec2 position);
    void leaveAfter(const engine::ActionRef& action);

    engine::Size layerSize;
    bool canMoveIn = true;
};
