#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/FontLibrary.h"

namespace vx {

// A text broken into lines and placed glyph by glyph, in the units of the font size (a label's
// reference pixels). Lines break at '\n', and, when a width is given, at spaces or between Japanese
// characters; a word longer than the width is broken where it overflows (counted in splitWords).
// A layout that is gone leaves its memory to the next new one, so captions that come and go each
// turn take no new memory.
class TextLayout {
public:
    struct Placed {
        FontLibrary::Face face;  // face.font null: no font loaded, drawn as a box
        float x = 0.0f;          // pen position from the line's left end
        int line = 0;
    };
    struct Line {
        float width = 0.0f;  // without trailing spaces
    };

    TextLayout() = default;
    TextLayout(const TextLayout&) = default;
    TextLayout& operator=(const TextLayout&) = default;
    ~TextLayout();

    void layout(FontLibrary& fonts, std::string_view text, FontStyle style, float fontSize, float wrapWidth = 0.0f,
                float lineSpacing = 1.0f);

    const std::vector<Placed>& glyphs() const { return _placed; }
    const std::vector<Line>& lines() const { return _lines; }
    Vec2 size() const;  // widest line by the height of all lines
    float lineHeight() const { return _lineHeight; }
    float ascent() const { return _ascent; }        // baseline of the first line below the top
    int missingGlyphs() const { return _missing; }  // code points that no font has
    int splitWords() const { return _splitWords; }  // words broken inside, for want of width
    float fontSize() const { return _fontSize; }

    // A box stands in for a letter when no font could be loaded; its size as fractions of the font size.
    static constexpr float kBoxWidth = 0.5f, kBoxHeight = 0.7f, kBoxAdvance = 0.6f;

private:
    std::vector<Placed> _placed;
    std::vector<Line> _lines;
    float _lineHeight = 0.0f, _ascent = 0.0f, _fontSize = 0.0f;
    int _missing = 0;
    int _splitWords = 0;
};

}  // namespace vx
