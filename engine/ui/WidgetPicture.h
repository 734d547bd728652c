// A widget's picture: stretched to any size, with corners that keep theirs when it is sliced.
// It is no node, so a widget's children are only those that its user gave it.
#pragma once

#include <string>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class WidgetPicture {
public:
    // A missing file changes nothing and answers false; an empty path clears the picture.
    bool load(const std::string& path);
    const std::string& path() const { return m_path; }
    bool isEmpty() const { return m_path.empty(); }
    Size size() const;
    // The width and height of the corners that do not stretch.
    void setSlice(Vec2 corner) { m_corner = corner; }

    void draw(const DrawState& state, const Rect& box) const;
    // At its own size.
    void drawAround(const DrawState& state, Vec2 center) const;

private:
    std::string m_path;
    Ref<Texture> m_texture;
    Vec2 m_corner;
};

}  // namespace engine
