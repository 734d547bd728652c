/*
 * Keeps a widget's text and its label in step: `setText` stores the text, has the subclass update
 * its label, then fits and measures it. One text field at a time has the focus.
 */
#include "engine/ui/Text.h"

namespace engine {
namespace {

Weak<TextField>& focus() {
    return immortal<Weak<TextField>>();
}

bool continuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void TextWidget::setText(std::string text) {
    m_text = std::move(text);
    updateLettering();
    Node& shown = lettering();
    // A label 150 wide under a limit of 100 is scaled by 2/3.
    const float scale = m_maxWidth > 0 && shown.size().width > m_maxWidth ? m_maxWidth / shown.size().width : 1;
    shown.setAnchor({});
    shown.setScale(scale);
    setSize(shown.size() * scale);
}

void TextWidget::setMaxWidth(float width) {
    m_maxWidth = width;
    setText(m_text);
}

void TextWidget::draw(const DrawState& state) {
    lettering().visit(state);
}

Text::Text(Label* label) : m_label(label) {
    setText(label->text());
}

TextField::TextField(Label* label, std::string placeholder) : Text(label), m_placeholder(std::move(placeholder)) {
    setTouchEnabled(true);
    // Again, because within the base constructor `updateLettering` is still that of `Text`, which
    // shows no placeholder.
    setText(text());
}

TextField* TextField::focused() {
    return focus() && focus()->isOnStage() ? focus().get() : nullptr;
}

void TextField::insert(std::string_view typed) {
    setText(text() + std::string(typed));
}

void TextField::deleteBackward() {
    std::size_t length = text().size();
    // Steps back to the character's first byte, so both bytes of an "é" go.
    while (length > 0 && continuesCharacter(text()[--length])) {
    }
    setText(text().substr(0, length));
}

void TextField::onTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) focus() = this;
}

AtlasNumber* AtlasNumber::create(const std::string& strip, Size glyph, char first) {
    CharMapLabel* digits = CharMapLabel::create({}, strip, glyph, first);
    return digits ? make<AtlasNumber>(digits) : nullptr;
}

}  // namespace engine
