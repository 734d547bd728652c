// Widgets that hold others. An image view is a picture; a panel is a box that may be filled and may clip.
// Neither takes touches until told to.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }

    // Takes the picture's size; set another afterwards to stretch it.
    void setImage(const std::string& path);
    const std::string& imagePath() const { return m_picture.path(); }
    void setSlice(Vec2 corner) { m_picture.setSlice(corner); }

protected:
    void draw(const DrawState& state) override;

private:
    WidgetPicture m_picture;
};

class Panel : public ImageView {
public:
    static Panel* create() { return make<Panel>(); }
    Panel() { setAnchor({}); }

    void setFill(Color fill) { m_fill = fill; }
    bool clipsChildren() const override { return m_clips; }
    void setClipsChildren(bool clips) { m_clips = clips; }

protected:
    void drawTree(const DrawState& state) override;
    void draw(const DrawState& state) override;

private:
    Color m_fill = kTransparent;
    bool m_clips = false;
};

}  // namespace engine
