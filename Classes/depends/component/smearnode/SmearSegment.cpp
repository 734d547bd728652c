/*
 * Ties a segment picture to the smear canvas, so that strokes colour only the region whose flat
 * colour was chosen. The picture is kept twice: as a sprite whose texture the shader samples, and
 * as an image in memory that `getPixelColor` reads. A colour read there can be passed to
 * `setSegmentColor` to select the region under a point.
 */
#include "depends/component/smearnode/SmearSegment.h"

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearShaders.h"

using namespace engine;

SmearSegment* SmearSegment::createWithSegment(const std::string& segmentPath, const std::string& targetPath) {
    return createWith<SmearSegment>(&SmearSegment::initWithSegment, segmentPath, targetPath);
}

// The canvas comes first: `initCanvas` installs the shader program that receives the segment's
// uniforms, and sets the target whose size centres the segment.
bool SmearSegment::initWithSegment(const std::string& segmentPath, const std::string& targetPath) {
    if (!initCanvas(Sprite::create(targetPath))) return false;
    setSegment(segmentPath);
    return segment != nullptr;
}

void SmearSegment::initShader() {
    installShader("SmearSegmentShaderName", SmearSegmentPositonTextureColor_frag);
}

void SmearSegment::setSegment(const std::string& path) {
    Sprite* sprite = Sprite::create(path);
    if (!sprite) return;
    setSegment(sprite);
    segment->setPosition(getTarget()->size().center());
    bindSegmentTexture();
    // If the image cannot be read, an empty one replaces it, and `getPixelColor` then answers
    // black for every point.
    segmentImage = Image::load(path).value_or(Image());
}

void SmearSegment::bindSegmentTexture() {
    // Filtering would invent colours along the borders of regions.
    segment->texture()->setFilter(Filter::Nearest);
    bindPicture("segment", *segment);
}

void SmearSegment::bindSegmentColor(glm::vec4 color) {
    GLProgramUtility::bindUniformVec4(getPaint(), "v_color_segment", color);
}

void SmearSegment::setTarget(Texture* texture) {
    SmearNode::setTarget(texture);
    // The base returns early for a null texture or the one already set, before it turns the plain
    // colour off, so that is done here in each case.
    bindColorEnable(false);
}

glm::vec4 SmearSegment::getPixelColor(Vec2 worldPoint) const {
    const Size size(segmentImage.width(), segmentImage.height());
    const Vec2 pixel = picture()->toLocal(worldPoint);
    const float column = pixel.x;
    // Image rows count down from the top while local y counts up: with a height of 100, y = 99.5
    // gives row 0.5, read as row 0, and y = 0 gives row 100, which is outside.
    const float row = size.height - pixel.y;
    // Tested before the casts, which would truncate a column of -0.5 to 0 and take it for an
    // inside point.
    const bool inside = column >= 0 && column < size.width && row >= 0 && row < size.height;
    return toFloats(inside ? segmentImage.at(static_cast<int>(column), static_cast<int>(row)) : kBlack);
}
