/*
 * Adds a stencil picture, an alpha threshold and an inversion flag to a smear canvas, and hands
 * them to a shader of its own. The setters keep the value and bind it for the shader at once, so
 * they can be called again later.
 */
#include "depends/component/smearnode/SmearClipping.h"

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearShaders.h"

using namespace engine;

SmearClipping* SmearClipping::create(Sprite* targetSprite, Sprite* stencilSprite) {
    return createWith<SmearClipping>(&SmearClipping::initWithStencil, targetSprite, stencilSprite);
}

SmearClipping* SmearClipping::create(const std::string& targetPath, const std::string& stencilPath) {
    return create(Sprite::create(targetPath), Sprite::create(stencilPath));
}

bool SmearClipping::initWithStencil(Sprite* targetSprite, Sprite* stencilSprite) {
    // The canvas comes before the setters below, since setStencil centres the stencil by the
    // canvas's size.
    if (!stencilSprite || !initCanvas(targetSprite)) return false;
    setStencil(stencilSprite);
    setInverted(false);
    // At 0 even the faintest stencil pixel lets paint through, and just the fully clear ones block
    // it.
    setAlphaThreshold(0);
    return true;
}

void SmearClipping::initShader() {
    installShader("SmearClippingShaderName", SmearClippingPositonTextureColor_frag);
}

void SmearClipping::setStencil(const Sprite* sprite) {
    // A sprite that is null or has no texture leaves the former stencil in force.
    if (!sprite || !sprite->texture()) return;
    stencil->setTexture(sprite->texture());
    stencil->setPosition(getCanvaSize().center());
    bindStencilTexture();
}

void SmearClipping::bindStencilTexture() {
    bindPicture("stencil", *stencil);
}

void SmearClipping::setAlphaThreshold(float threshold) {
    alphaThreshold = threshold;
    GLProgramUtility::bindUniformFloat(getPaint(), "f_alpha_threshold", alphaThreshold);
}

void SmearClipping::setInverted(bool on) {
    inverted = on;
    GLProgramUtility::bindUniformInt(getPaint(), "b_stencil_inverted", inverted);
}
