// The canvas that strokes are painted into: transparent at first, and the size of a target picture. A brush is
// stamped along the finger's path. Painting reveals the target under the brush; erasing fades what is there.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/RenderTexture.h"

class SmearNode : public engine::RenderTexture {
public:
    enum class PaintType { PAINT, ERASE };

    // Null when either picture is missing.
    static SmearNode* create(engine::Sprite* targetSprite, engine::Sprite* paintSprite);
    static SmearNode* create(const std::string& targetPath, const std::string& paintPath);
    ~SmearNode() override;
    bool init(engine::Sprite* targetSprite, engine::Sprite* paintSprite);

    // Points are in world space. Those that miss the canvas are skipped.
    void draw(engine::Vec2 point) { draw(std::vector{point}); }
    void draw(engine::Vec2 from, engine::Vec2 to);
    virtual void draw(const std::vector<engine::Vec2>& points);
    // Paints the whole target at once.
    void drawSelf();
    // Also undoes a fade of the canvas's picture.
    void clearSelf();
    // After a soft erase: clears what no further stamp of it could take away.
    void sweepLeftovers();

    // A missing picture changes nothing, for the brush and for the target.
    void setPaint(const std::string& path, PaintType type);
    void setPaint(engine::Texture* texture, PaintType type);
    engine::Sprite* getPaint() const { return paint; }

    void setTarget(const std::string& path);
    // Paints a plain colour until another texture is set.
    void setTarget(engine::Color color);
    virtual void setTarget(engine::Texture* texture);
    engine::Sprite* getTarget() const { return target; }

    void setPaintType(PaintType type);
    PaintType getPaintType() const { return paintType; }
    // How much one erasing stamp takes away, from 0 to 1.
    void setPaintHardness(float hardness);
    float getPaintHardness() const { return paintHardness; }
    // Whether a stamp is weighted by the brush's alpha, so that it lays canvas x (1 - brush) + target x brush and
    // never builds up past the target. Its blend follows at the next `setPaintType`.
    void setAntiAliasingPaint(bool on) { bindAntiAliasingPaint(on); }

    // How the canvas's picture is filtered.
    void antiAliasing() { texture()->setFilter(engine::Filter::Linear); }
    void disAntiAliasing() { texture()->setFilter(engine::Filter::Nearest); }

    engine::Size getCanvaSize() const { return canvaSize; }
    void setCanvaSize(engine::Size size) { canvaSize = size; }

    // The brush is ignored up to its threshold, and the target below its own.
    void bindPaintAlphaValue(float alpha);
    void bindTargetAlphaValue(float alpha);

    // For every sprite of the subtree.
    static void setGLProgram(engine::Node* node, engine::Program* program);

protected:
    using RenderTexture::draw;
    void drawTree(const engine::DrawState& state) override;

    // Everything but the brush.
    bool initCanvas(const engine::Sprite* targetSprite);
    virtual void initShader();
    void installShader(const std::string& name, const std::string& fragmentSource);

    // The sprite's texture, its size and the part of it that is stored, for the uniforms of a role ("paint",
    // "target", ...).
    void bindPicture(const std::string& role, const engine::Sprite& sprite);
    void bindTargetColor(glm::vec4 color);
    void bindColorEnable(bool on);
    static glm::vec4 toFloats(engine::Color color) { return glm::vec4(color.r, color.g, color.b, color.a) / 255.f; }

private:
    void stamp(engine::Vec2 pixel);
    void bindPaintPosition(engine::Vec2 pixel);
    void bindPaintTexture();
    void bindTargetTexture();
    void bindAntiAliasingPaint(bool on);
    void bindSolid(bool on);
    void bindAlphaValue(std::string_view uniform, float alpha);

    engine::Ref<engine::Sprite> target = engine::makeRef<engine::Sprite>();  // Never drawn.
    engine::Ref<engine::Sprite> paint = engine::makeRef<engine::Sprite>();
    // The brush again, drawn plainly just before it when stamps are weighted by the brush: it makes room for them.
    engine::Ref<engine::Sprite> lift = engine::makeRef<engine::Sprite>();
    PaintType paintType = PaintType::PAINT;
    bool blank = true;
    bool antiAliasingPaint = false;
    float paintHardness = 1;
    engine::Size canvaSize;
    std::string programKey;
};
