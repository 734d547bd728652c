// Widgets that show words and numbers: text in a font, a field that is typed into, and digits from a picture strip.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

class Label;

// Takes the size of its label.
class Text : public Widget {
public:
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    explicit Text(Label* label);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    // A wider text is shrunk to this width; 0 for no limit.
    void setMaxWidth(float width);
    // For the colour, outline, box and alignment. Call `fitLabel` after changing its size.
    Label& label() const { return *m_label; }
    void fitLabel();

protected:
    virtual const std::string& shownText() const { return m_text; }
    void draw(const DrawState& state) override;

private:
    Ref<Label> m_label;
    std::string m_text;
    float m_maxWidth = 0;
};

// A tap gives it the focus, and whoever owns the keyboard types into the field that has it.
class TextField : public Text {
public:
    static TextField* create(const std::string& placeholder, const std::string& font, float fontSize);
    TextField(Label* label, std::string placeholder);

    static TextField* focused();
    void insert(std::string_view typed);
    // Removes the last character, however many bytes it has.
    void deleteBackward();

protected:
    const std::string& shownText() const override { return text().empty() ? m_placeholder : text(); }
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    std::string m_placeholder;
};

class AtlasNumber : public Text {
public:
    // The strip holds glyphs of one size in character order, beginning with `first`.
    static AtlasNumber* create(const std::string& strip, Size glyph, char first = '0');
    using Text::Text;
};

}  // namespace engine
