// Widgets that show words and numbers: text in a font, a field that is typed into, and digits from a picture strip.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

// What they share: a text, and the size of the label that shows it.
class TextWidget : public Widget {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    // A wider text is shrunk to this width; 0 for no limit.
    void setMaxWidth(float width);

protected:
    virtual Node& lettering() const = 0;
    virtual void updateLettering() = 0;
    void draw(const DrawState& state) override;

private:
    std::string m_text;
    float m_maxWidth = 0;
};

class Text : public TextWidget {
public:
    explicit Text(Label* label);

    // For the colour and the outline. A change of its size counts from the next `setText`.
    Label& label() const { return *m_label; }

protected:
    Node& lettering() const override { return *m_label; }
    void updateLettering() override { m_label->setText(text()); }

private:
    Ref<Label> m_label;
};

// A tap gives it the focus, and the platform types into the field that has it.
class TextField : public Text {
public:
    TextField(Label* label, std::string placeholder);

    static TextField* focused();
    void insert(std::string_view typed);
    // Removes the last character, however many bytes it has.
    void deleteBackward();

protected:
    void updateLettering() override { label().setText(text().empty() ? m_placeholder : text()); }
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    std::string m_placeholder;
};

class AtlasNumber : public TextWidget {
public:
    // The strip holds glyphs of one size in character order, beginning with `first`. Null when it is missing.
    static AtlasNumber* create(const std::string& strip, Size glyph, char first = '0');
    explicit AtlasNumber(CharMapLabel* digits) : m_digits(digits) {}

protected:
    Node& lettering() const override { return *m_digits; }
    void updateLettering() override { m_digits->setText(text()); }

private:
    Ref<CharMapLabel> m_digits;
};

}  // namespace engine
