// A smear canvas that paints only where a stencil's alpha is above a threshold or, inverted, only where it is not.
// The stencil has the target's size. Give it a brush with `setPaint`.
#pragma once

#include "depends/component/smearnode/SmearNode.h"

class SmearClipping : public SmearNode {
public:
    // Null when either picture is missing.
    static SmearClipping* create(engine::Sprite* targetSprite, engine::Sprite* stencilSprite);
    static SmearClipping* create(const std::string& targetPath, const std::string& stencilPath);
    bool initWithStencil(engine::Sprite* targetSprite, engine::Sprite* stencilSprite);

    void setStencil(const engine::Sprite* sprite);
    void setAlphaThreshold(float threshold);
    void setInverted(bool on);
    bool isInverted() const { return inverted; }

protected:
    void initShader() override;

private:
    void bindStencilTexture();

    bool inverted = false;
    engine::Ref<engine::Sprite> stencil = engine::makeRef<engine::Sprite>();
    float alphaThreshold = 0;
};
