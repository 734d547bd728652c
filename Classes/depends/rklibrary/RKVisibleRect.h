// Fits the design canvas into a screen of any shape, and places nodes by the canvas or by the visible borders,
// so that corner pieces stay in their corners and the rest stays centred.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Flags, one value for each axis. Those that do not apply to the axis are ignored.
enum class BorderType { None = 0, Design = 1, Left = 2, Right = 4, Top = 8, Bottom = 16 };

constexpr BorderType operator|(BorderType a, BorderType b) {
    return static_cast<BorderType>(static_cast<int>(a) | static_cast<int>(b));
}

class RKVisibleRect {
public:
    RKVisibleRect() = delete;

    static void setupVisibleRect(float width, float height);

    // Against a border the value is the distance of the node's nearest edge, whatever the node's scale.
    static void setPosition(engine::Node* node, float x, float y, BorderType bx = BorderType::Design,
                            BorderType by = BorderType::Design);
    static void setPosition(engine::Node* node, engine::Vec2 point, BorderType bx = BorderType::Design,
                            BorderType by = BorderType::Design);
    static engine::Vec2 getPosition(float x, float y, BorderType bx = BorderType::Design,
                                    BorderType by = BorderType::Design);
    static void getPosition(std::vector<engine::Vec2>& points, BorderType bx, BorderType by);

    // The point is one of the design canvas, and keeps its distance from the border that it is attached to.
    static engine::Vec2 getPositionAdapted(engine::Vec2 point, BorderType bx, BorderType by);
    static void getPositionAdapted(std::vector<engine::Vec2>& points, BorderType bx, BorderType by);
    static void setPositionAdapted(engine::Node* node, float x, float y, BorderType bx, BorderType by);
    static void setPositionAdapted(engine::Node* node, engine::Vec2 point, BorderType bx, BorderType by);
    static engine::Rect getRectAdapted(float x, float y, float width, float height, BorderType bx, BorderType by);
    static engine::Rect getRectAdapted(const engine::Rect& rect, BorderType bx, BorderType by);
    static void getRectAdapted(std::vector<engine::Rect>& rects, BorderType bx, BorderType by);

    static engine::Size getFrameSize() { return frameSize; }
    static engine::Size getDesignSize() { return designSize; }
    // The design canvas, widened on one axis to the shape of the screen.
    static engine::Size getRealDesignSize() { return realDesignSize; }
    static float getRealDesignScale() { return realDesignScale; }
    static engine::Vec2 getDesignOffset() { return (realDesignSize.vec() - designSize.vec()) * 0.5f; }
    static engine::Vec2 getDesignCenter() { return designSize.center(); }
    static engine::Vec2 getCenterOfScene();
    // The positions at which the node is wholly visible: the origin is the lowest, the size fields hold the highest.
    static engine::Rect getMoveRect(const engine::Node* node);

private:
    static inline engine::Size frameSize;
    static inline engine::Size designSize;
    static inline engine::Size realDesignSize;
    static inline float realDesignScale = 1;
};
