// Stickers that one finger picks up and drags, and a second one scales and twists. Of each class only one
// can be held at a time. Pinching needs multi-touch switched on in the engine's input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Sprite.h"

class DecoSpriteBase : public engine::Sprite {
public:
    ~DecoSpriteBase() override;

    virtual bool init(const std::string& image);
    void initData(const std::string& image);

    // The limits of a pinch.
    virtual float getMinScale() const { return minScale; }
    virtual void setMinScale(float scale) { minScale = scale; }
    virtual float getMaxScale() const { return maxScale; }
    virtual void setMaxScale(float scale) { maxScale = scale; }

    virtual bool touchBegan(engine::Touch* touch);
    virtual void touchMoved(engine::Touch* touch);
    virtual void touchEnded(engine::Touch* touch);
    virtual void touchcancel(engine::Touch* touch);
    // Off at first. Either way, the fingers that hold the decoration lose it.
    virtual void setTouchEnable(bool enable);

    // Where it may be dropped, in world space.
    void setactiveRect(const engine::Rect& rect) { activeRect = rect; }
    // In world space, leaving rotation out of the size.
    engine::Rect getViewRect() const;
    // Moves the pivot to the point without moving the picture.
    void achorMagic(engine::Vec2 worldPoint);

protected:
    explicit DecoSpriteBase(bool& classFlag) : isClassHeld(classFlag) {}

    void onExit() override { loseFingers(); }
    virtual void onPicked() {}
    virtual void onDroppedOutside() = 0;

private:
    struct PinchStart {
        float distance = 0;
        float scale = 1;
        float angle = 0;  // Radians, anticlockwise.
        float rotation = 0;
    };

    bool pick(engine::Touch* touch);
    bool addSecondFinger(engine::Touch* touch);
    void beginPinch();
    void pinch();
    // Answers whether that was the last finger.
    bool letGo(engine::Touch* touch);
    // For when the end of their touches will never be heard, and the class would stay locked.
    void loseFingers();
    engine::Vec2 fingerSpan() const;
    engine::Rect hitRect() const;

    bool& isClassHeld;
    float minScale = 0.3f;
    float maxScale = 1.2f;
    std::vector<engine::Ref<engine::Touch>> heldTouches;
    PinchStart start;
    engine::Ref<engine::Sprite> highlight;
    std::string imageName;
    engine::Rect activeRect;
};

// What each class of decoration has for itself: its flag, and a call-back that knows its type.
template <class Self>
class Decoration : public DecoSpriteBase {
public:
    using Callback = std::function<void(Self*)>;

    // Null when the image cannot be loaded.
    static Self* create(const std::string& image) { return engine::create<Self>(image); }

    static inline bool isHasDecoSelect = false;
    Callback outOfAreaCallback;

protected:
    Decoration() : DecoSpriteBase(isHasDecoSelect) {}

    // By value, because a call-back may replace itself.
    void tell(Callback callback) {
        if (callback) callback(static_cast<Self*>(this));
    }

private:
    void onDroppedOutside() override { tell(outOfAreaCallback); }
};

class DecoSprite : public Decoration<DecoSprite> {
public:
    Callback selectCallback;

private:
    void onPicked() override { tell(selectCallback); }
};

class NailDecoSprite : public Decoration<NailDecoSprite> {};
