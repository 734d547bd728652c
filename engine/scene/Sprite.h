// A node that shows a picture, anchored at its centre. A new picture resets its size; another size stretches it.
#pragma once

#include <string>

#include "engine/gfx/Blend.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    // Null for a missing file, or a null texture or frame.
    static Sprite* create(const std::string& path);
    static Sprite* create(Texture* texture);
    static Sprite* create(const SpriteFrame* frame);
    Sprite();

    // An empty path clears the sprite. A missing file changes nothing and answers false.
    bool setImage(const std::string& path);
    // Null clears the sprite.
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame* frame);

    // The path that the picture was asked for by.
    const std::string& imagePath() const { return m_imagePath; }
    Texture* texture() const { return m_texture; }
    // A new frame of what the sprite shows; null when it is empty.
    SpriteFrame* frame() const;

    // A flip mirrors the picture, not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    void setBlend(Blend blend) { m_blend = blend; }
    // Null stands for the standard program.
    Program* program() const { return m_program; }
    void setProgram(Program* program) { m_program = program; }

protected:
    void draw(const DrawState& state) override;

private:
    void setPicture(Texture* texture, const Rect& source, const std::string& path);

    Ref<Texture> m_texture;
    Rect m_source;
    Ref<Program> m_program;
    Blend m_blend = kBlendPremultiplied;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_imagePath;
};

}  // namespace engine
