#pragma once

#include <string>
#include <string_view>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Widget.h"

namespace vx {

// UTF-8 text in the widget's rectangle, in the widget colour. Font size is the em height in
// reference pixels. Text runs over the rectangle unless wrap (lines broken at its width) or
// shrinkToFit (the size lowered until the text fits; with wrap, until no word is cut) is set.
class Label : public Widget {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    const std::string& text() const { return _text; }
    // Copied into the label's own string, whose memory is kept: a text no longer than one shown
    // before takes no new memory. The same text again keeps the layout.
    void setText(std::string_view text);
    float fontSize() const { return _fontSize; }
    void setFontSize(float size) { _fontSize = size; }
    FontStyle style() const { return _style; }
    void setStyle(FontStyle style) { _style = style; }
    HAlign hAlign() const { return _hAlign; }
    VAlign vAlign() const { return _vAlign; }
    void setAlignment(HAlign h, VAlign v = VAlign::Middle) {
        _hAlign = h;
        _vAlign = v;
    }
    bool wrap() const { return _wrap; }
    void setWrap(bool on) { _wrap = on; }
    bool shrinkToFit() const { return _shrinkToFit; }
    void setShrinkToFit(bool on) { _shrinkToFit = on; }
    float lineSpacing() const { return _lineSpacing; }
    void setLineSpacing(float spacing) { _lineSpacing = spacing; }
    // A copy of the text drawn behind it, offset in reference pixels; alpha 0: none.
    Vec4 shadowColor() const { return _shadowColor; }
    Vec2 shadowOffset() const { return _shadowOffset; }
    void setShadow(const Vec4& color, Vec2 offset = {2.0f, -2.0f}) {
        _shadowColor = color;
        _shadowOffset = offset;
    }

    // Size of the text on one line per '\n', at the font size, in reference pixels.
    Vec2 preferredSize();
    // The text as it will be drawn: wrapped and shrunk for the last laid-out rectangle.
    const TextLayout& textLayout();
    // Code points of the text that no font has (shown as the font's box).
    int missingGlyphs() { return textLayout().missingGlyphs(); }

protected:
    void draw(UiDrawList& list) override;

private:
    void emit(UiDrawList& list, FontLibrary& fonts, Vec2 offset, const Vec4& color);

    std::string _text;
    float _fontSize = 32.0f;
    FontStyle _style = FontStyle::Regular;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Middle;
    bool _wrap = false;
    bool _shrinkToFit = false;
    float _lineSpacing = 1.0f;
    Vec4 _shadowColor{0.0f};
    Vec2 _shadowOffset{2.0f, -2.0f};

    // The laid-out text and what it was laid out for (compared each frame without copying).
    TextLayout _layout;
    bool _textChanged = true;  // since the last layout
    struct Key {
        float fontSize = -1.0f, width = -1.0f, height = -1.0f, lineSpacing = 0.0f;
        FontStyle style = FontStyle::Regular;
        bool wrap = false, shrink = false;
        bool operator==(const Key&) const = default;
    } _key;
};

}  // namespace vx
