// Buttons and check boxes. Both dip under the finger and pale when disabled, unless given pictures for those looks.
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// What buttons and check boxes share: a normal, a pressed and a disabled look.
class Pressable : public Widget {
public:
    // Takes the size of the normal picture. A missing normal picture leaves the old one.
    void setImages(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setSlice(Vec2 corner);
    // The picture that shows now.
    const std::string& imagePath() const { return face().path(); }

protected:
    Pressable() { setTouchEnabled(true); }

    virtual const WidgetPicture& restingFace() const { return m_normal; }
    void drawTree(const DrawState& state) override;
    void draw(const DrawState& state) override;

private:
    const WidgetPicture& face() const;

    WidgetPicture m_normal;
    WidgetPicture m_pressed;
    WidgetPicture m_disabled;
};

class Button : public Pressable {
public:
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
};

enum class CheckEvent { Selected, Unselected };

class CheckBox : public Pressable {
public:
    using ToggleHandler = std::function<void(CheckBox* sender, CheckEvent)>;

    static CheckBox* create(const std::string& normal = {}, const std::string& selected = {});

    // Shows in place of the normal picture while the box is selected.
    void setSelectedImage(const std::string& path) { m_selectedFace.load(path); }
    bool isSelected() const { return m_selected; }
    // Reports nothing.
    void setSelected(bool selected) { m_selected = selected; }
    // Called after a tap has toggled the box.
    void setToggleHandler(ToggleHandler handler) { m_toggleHandler = std::move(handler); }

protected:
    const WidgetPicture& restingFace() const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    WidgetPicture m_selectedFace;
    ToggleHandler m_toggleHandler;
    bool m_selected = false;
};

}  // namespace engine
