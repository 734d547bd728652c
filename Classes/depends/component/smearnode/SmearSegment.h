// A smear canvas that paints only inside one region of a segment picture, whose regions are flat colours.
// The segment picture has the target's size. Give it a brush with `setPaint`.
#pragma once

#include "depends/component/smearnode/SmearNode.h"
#include "engine/io/Image.h"

class SmearSegment : public SmearNode {
public:
    // Null when either picture is missing.
    static SmearSegment* createWithSegment(const std::string& segmentPath, const std::string& targetPath);
    bool initWithSegment(const std::string& segmentPath, const std::string& targetPath);

    // A missing picture changes nothing.
    void setSegment(const std::string& path);
    // Only holds the sprite: painting and `getPixelColor` keep to the picture given by path.
    void setSegment(engine::Sprite* sprite) { segment = sprite; }
    engine::Sprite* getSegment() const { return segment; }

    // Chooses the region to paint in.
    void setSegmentColor(glm::vec4 color) { bindSegmentColor(color); }
    // The segment picture's colour under the point; opaque black outside it.
    glm::vec4 getPixelColor(engine::Vec2 worldPoint) const;

    using SmearNode::setTarget;
    // Leaves a plain colour also for the texture that is set already.
    void setTarget(engine::Texture* texture) override;
    void setTargetColor(glm::vec4 color) { bindTargetColor(color); }
    void setTargetColor(engine::Color color) { setTargetColor(toFloats(color)); }

protected:
    void initShader() override;

private:
    void bindSegmentTexture();
    void bindSegmentColor(glm::vec4 color);

    engine::Image segmentImage;
    engine::Ref<engine::Sprite> segment;
};
