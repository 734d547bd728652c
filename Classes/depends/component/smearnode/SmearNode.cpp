#include "depends/component/smearnode/SmearNode.h"

#include <algorithm>
#include <optional>

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearMath.h"
#include "depends/component/smearnode/support/SmearShaders.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

namespace {

// In brush widths: close enough for the stamps of a stroke to overlap.
constexpr float kStampSpacing = 0.25f;
// Multiplies the canvas by the stamp's alpha.
constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::SourceAlpha};
// Multiplies the canvas by what the brush leaves of it.
constexpr Blend kBlendLift{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

bool isFraction(float value) {
    return value >= 0 && value <= 1;
}

}  // namespace

SmearNode* SmearNode::create(Sprite* targetSprite, Sprite* paintSprite) {
    return engine::create<SmearNode>(targetSprite, paintSprite);
}

SmearNode* SmearNode::create(const std::string& targetPath, const std::string& paintPath) {
    return create(Sprite::create(targetPath), Sprite::create(paintPath));
}

SmearNode::~SmearNode() {
    // These hold the brush's and the target's textures, which are to go with the canvas.
    ProgramCache::instance().remove(programKey);
    paint = nullptr;
    target = nullptr;
    TextureCache::instance().removeUnused();
}

bool SmearNode::init(Sprite* targetSprite, Sprite* paintSprite) {
    if (!paintSprite || !paintSprite->texture() || !initCanvas(targetSprite)) return false;
    setPaint(paintSprite->texture(), PaintType::PAINT);
    return true;
}

bool SmearNode::initCanvas(const Sprite* targetSprite) {
    if (!targetSprite || !targetSprite->texture()) return false;
    const Size size = targetSprite->size();
    if (!RenderTexture::init(static_cast<int>(size.width), static_cast<int>(size.height))) return false;
    setCanvaSize(size);
    lift->setBlend(kBlendLift);
    initShader();
    setTarget(targetSprite->texture());
    return true;
}

void SmearNode::initShader() {
    installShader("SmearShaderName", smearPositonTextureColor_frag);
}

void SmearNode::installShader(const std::string& name, const std::string& fragmentSource) {
    programKey = GLProgramUtility::generatedUniqueGLProgramKey(name, this);
    Program* program = GLProgramUtility::loadGLProgram(kStandardVertexShader, fragmentSource, programKey);
    if (!program) return;
    setGLProgram(paint, program);
    bindPaintAlphaValue(0);
    bindTargetAlphaValue(0);
    setPaintHardness(1);
    bindPaintTexture();
}

void SmearNode::setGLProgram(Node* node, Program* program) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setProgram(program);
    for (Node* child : node->children()) setGLProgram(child, program);
}

void SmearNode::draw(Vec2 from, Vec2 to) {
    draw(smearMath::interpolate(from, to, paint->size().width * kStampSpacing * paint->scale().x));
}

// An empty canvas stores no pixels, and takes them only for a stamp that can leave something.
void SmearNode::draw(const std::vector<Vec2>& points) {
    if (blank && paintType == PaintType::ERASE) return;
    const Affine toPixels = picture()->worldTransform().inverse();
    const Rect canvas({}, picture()->size());
    std::vector<Vec2> pixels;
    for (const Vec2& point : points)
        if (const Vec2 pixel = toPixels.apply(point); canvas.contains(pixel)) pixels.push_back(pixel);
    if (pixels.empty()) return;
    begin();
    for (const Vec2& pixel : pixels) stamp(pixel);
    end();
}

// A changed uniform sends what was drawn before it, so every stamp goes out with its own position.
void SmearNode::stamp(Vec2 pixel) {
    if (paintType == PaintType::PAINT && antiAliasingPaint) {
        lift->setScale(paint->scale());
        lift->setPosition(pixel);
        lift->visit();
    }
    bindPaintPosition(pixel);
    paint->setPosition(pixel);
    paint->visit();
    blank = false;
}

void SmearNode::drawSelf() {
    const Ref<Texture> brush = paint->texture();
    const PaintType type = paintType;
    const float hardness = paintHardness;

    setPaint(target->texture(), PaintType::PAINT);
    setPaintHardness(1);
    begin();
    stamp(target->position());
    end();

    paint->setTexture(brush);
    lift->setTexture(brush);
    bindPaintTexture();
    setPaintType(type);
    setPaintHardness(hardness);
}

void SmearNode::clearSelf() {
    picture()->setOpacity(255);
    picture()->setColor(kWhite);
    clear();
    blank = true;
}

// A soft stamp keeps 1 - hardness of each pixel, rounded to eight bits, so a pixel of n steps or fewer, where
// n = 0.5 / hardness, rounds back to itself and stays for good: a faint veil that a rinse could never finish.
void SmearNode::sweepLeftovers() {
    if (blank || paintType != PaintType::ERASE || paintHardness <= 0 || paintHardness >= 1) return;
    const auto stuck = static_cast<std::uint8_t>(std::min(0.5f / paintHardness, 255.f));
    const Image pixels = toImage();
    const auto isLeftover = [stuck](Color pixel) { return pixel.a > 0 && pixel.a <= stuck; };
    if (std::ranges::none_of(pixels.pixels(), [stuck](Color pixel) { return pixel.a > stuck; })) return clearSelf();

    // Only the band of rows that has leftovers is written again.
    std::optional<int> first, last;
    for (int row = 0; row < pixels.height(); ++row) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (!isLeftover(pixels.at(x, row))) continue;
            first = first.value_or(row);
            last = row;
            break;
        }
    }
    if (!first) return;
    Image band(pixels.width(), *last - *first + 1);
    for (int row = *first; row <= *last; ++row) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Color pixel = pixels.at(x, row);
            band.at(x, row - *first) = isLeftover(pixel) ? kTransparent : pixel;
        }
    }
    // The copy is upright, and the texture's first row is the bottom one.
    band.flipVertically();
    texture()->write(0, pixels.height() - 1 - *last, std::move(band));
}

// A dozen empty canvases over a face would cost as much fill as painted ones.
void SmearNode::drawTree(const DrawState& state) {
    if (!blank) RenderTexture::drawTree(state);
}

void SmearNode::setPaint(const std::string& path, PaintType type) {
    setPaint(TextureCache::instance().load(path), type);
}

void SmearNode::setPaint(Texture* texture, PaintType type) {
    if (!texture) return;
    paint->setTexture(texture);
    lift->setTexture(texture);
    bindPaintTexture();
    setPaintType(type);
}

void SmearNode::setTarget(const std::string& path) {
    setTarget(TextureCache::instance().load(path));
}

void SmearNode::setTarget(Color color) {
    bindTargetColor(toFloats(color));
}

void SmearNode::setTarget(Texture* texture) {
    if (!texture || texture == target->texture()) return;
    target->setTexture(texture);
    target->setPosition(picture()->size().center());
    bindTargetTexture();
    bindColorEnable(false);
}

void SmearNode::setPaintType(PaintType type) {
    paintType = type;
    if (type == PaintType::PAINT) {
        // Weighted stamps add onto the room that the lift made for them.
        paint->setBlend(antiAliasingPaint ? kBlendAdd : kBlendReplace);
        bindSolid(true);
    } else if (type == PaintType::ERASE) {
        paint->setBlend(kBlendErase);
        bindSolid(false);
    }
}

void SmearNode::setPaintHardness(float hardness) {
    expect(isFraction(hardness), "Hard value must in [0.0,1.0]");
    paintHardness = hardness;
    bindSolid(hardness == 1 || paintType == PaintType::PAINT);
    GLProgramUtility::bindUniformFloat(paint, "f_solid_rate", 1 - hardness);
}

// The shader wants the brush's top left corner, measured from the target's.
void SmearNode::bindPaintPosition(Vec2 pixel) {
    const Vec2 fromCenter = pixel - target->position();
    const Vec2 margin = target->size().center() - paint->size().center();
    GLProgramUtility::bindUniformVec2(paint, "v_texCoord_target", {margin.x + fromCenter.x, margin.y - fromCenter.y});
}

void SmearNode::bindPaintAlphaValue(float alpha) {
    bindAlphaValue("f_alpha_value_paint", alpha);
}

void SmearNode::bindTargetAlphaValue(float alpha) {
    bindAlphaValue("f_alpha_value_target", alpha);
}

void SmearNode::bindAlphaValue(std::string_view uniform, float alpha) {
    expect(isFraction(alpha), "Apha value must in [0.0,1.0]");
    GLProgramUtility::bindUniformFloat(paint, uniform, alpha);
}

void SmearNode::bindPaintTexture() {
    bindPicture("paint", *paint);
}

void SmearNode::bindTargetTexture() {
    bindPicture("target", *target);
}

void SmearNode::bindPicture(const std::string& role, const Sprite& sprite) {
    const Texture* texture = sprite.texture();
    const Rect part = texture ? texture->stored() : Rect(0, 0, 1, 1);
    const Vec2 size = texture ? texture->size().vec() : Vec2(1, 1);
    GLProgramUtility::bindUniformVec2(paint, "v_texSize_" + role, sprite.size().vec());
    GLProgramUtility::bindUniformVec4(paint, "v_texPart_" + role,
                                      glm::vec4(part.origin() / size, part.size().vec() / size));
    GLProgramUtility::bindUniformTexture(paint, "s_texture_" + role, sprite.texture());
}

void SmearNode::bindTargetColor(glm::vec4 color) {
    GLProgramUtility::bindUniformVec4(paint, "v_color_target", color);
    bindColorEnable(true);
}

void SmearNode::bindColorEnable(bool on) {
    GLProgramUtility::bindUniformInt(paint, "b_color_enable", on);
}

void SmearNode::bindAntiAliasingPaint(bool on) {
    antiAliasingPaint = on;
    GLProgramUtility::bindUniformInt(paint, "b_paint_anti_aliasing", on);
}

void SmearNode::bindSolid(bool on) {
    GLProgramUtility::bindUniformInt(paint, "b_solid_enable", on);
}
