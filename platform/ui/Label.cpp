/*
 * Lays text out when something it depends on has changed, and turns the placed glyphs into quads.
 * draw() calls textLayout() before emit(), because emit() reads _layout directly, once for the
 * shadow and once for the text. Layout sizes are in reference pixels with y up. emit() converts
 * them to screen pixels to pick a bake size and to snap positions.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/ui/SpriteAtlas.h"

namespace vx {

void Label::setText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    // Only the text needs a flag; the size, style and wrapping setters are noticed through the
    // Key.
    _textChanged = true;
}

Vec2 Label::preferredSize() {
    // A separate layout, so measuring leaves the cached one as it is. The width of 0 turns
    // wrapping off.
    TextLayout probe;
    probe.layout(Runtime::current().system<FontLibrary>(), _text, _style, _fontSize, 0.0f, _lineSpacing);
    return probe.size();
}

const TextLayout& Label::textLayout() {
    FontLibrary& fonts = Runtime::current().system<FontLibrary>();
    const Vec2 box = rect().size();
    // A side of the box that cannot affect the result is stored as -1: a label that only wraps
    // keeps its layout when its height changes. Alignment is left out because emit() applies it.
    const Key key{
        _fontSize,   _wrap || _shrinkToFit ? box.x : -1.0f, _shrinkToFit ? box.y : -1.0f, _lineSpacing, _style, _wrap,
        _shrinkToFit};
    if (key == _key && !_textChanged) return _layout;
    _key = key;
    _textChanged = false;
    const float width = _wrap ? box.x : 0.0f;
    _layout.layout(fonts, _text, _style, _fontSize, width, _lineSpacing);
    if (_shrinkToFit) {
        // Wrapped text that fits only by cutting a word in two ("Switzerlan" over "d") is made
        // smaller too, until every word stands whole on its line.
        auto fits = [&] {
            const Vec2 s = _layout.size();
            return s.x <= box.x + 0.01f && s.y <= box.y + 0.01f && _layout.splitWords() == 0;
        };
        // Starts from the full size each time, so the text grows back when the box does. Forty
        // steps of 5 % end near 13 % of it; text that still does not fit then runs over.
        float size = _fontSize;
        for (int i = 0; i < 40 && !fits(); ++i) {
            // Unwrapped text scales with its size, so one step lands on the fit; wrapped text
            // reflows and goes down 5 % at a time.
            const Vec2 s = glm::max(_layout.size(), Vec2(1e-3f));
            float next = size * 0.95f;
            // Text 400 wide in a box 200 wide goes from size 32 to 16 at once. One needing only 1
            // % less still drops 5 %, to 30.4.
            if (!_wrap) next = std::min(next, size * std::min(box.x / s.x, box.y / s.y));
            if (next < 1.0f) break;
            size = next;
            _layout.layout(fonts, _text, _style, size, width, _lineSpacing);
        }
    }
    return _layout;
}

void Label::draw(UiDrawList& list) {
    if (_text.empty()) return;
    FontLibrary& fonts = Runtime::current().system<FontLibrary>();
    textLayout();
    if (_shadowColor.a > 0.0f) emit(list, fonts, _shadowOffset, drawColor(_shadowColor));
    emit(list, fonts, Vec2(0.0f), drawColor());
}

void Label::emit(UiDrawList& list, FontLibrary& fonts, Vec2 offset, const Vec4& color) {
    if (color.a <= 0.0f) return;
    const TextLayout& t = _layout;
    const Rect r = rect();
    const float height = t.lineHeight() * static_cast<float>(t.lines().size());
    float top = r.max.y;
    // top is the upper edge of the first line: two lines of 30 in a box from 0 to 100 start at 50
    // + 30 = 80.
    if (_vAlign == VAlign::Middle) top = r.center().y + height * 0.5f;
    if (_vAlign == VAlign::Bottom) top = r.min.y + height;

    const float fontSize = t.fontSize();
    const float onScreen = fontSize * screenScale();
    if (onScreen < 1.0f) return;
    const int bake = FontLibrary::bakeSize(onScreen);
    // Size 32 at a screen scale of 1.25 is 40 px, baked at 41, so k is 32 / 41 and the quads come
    // out at the size laid out.
    const float k = fontSize / static_cast<float>(bake);  // reference pixels per baked pixel
    GlyphAtlas& atlas = fonts.atlas();
    const Vec2 texel = atlas.texelSize();
    const Texture* texture = atlas.texture().get();
    const Texture* white = Runtime::current().system<SpriteAtlas>().whiteTexture().get();
    // Upright text has its baseline and pen positions snapped to the screen's pixel grid, so the
    // glyph texels land on pixels and stay sharp.
    const Vec2 origin = localToScreen(Vec2(0.0f));
    const Vec2 scale = localToScreen(Vec2(1.0f)) - origin;
    const bool up = upright();
    auto snap = [&](float local, float originAxis, float axisScale) {
        // Rounds on the screen and converts back: local 7 with origin 10.3 and scale 1.5 lands on
        // 20.8, is moved to 21 and returns as 7.13. Rotated text has no single scale per axis, so
        // it passes through.
        return up ? (std::round(originAxis + local * axisScale) - originAxis) / axisScale : local;
    };

    int lineIndex = -1;
    float lineX = 0.0f, baseline = 0.0f;
    for (const TextLayout::Placed& g : t.glyphs()) {
        if (g.line != lineIndex) {
            lineIndex = g.line;
            const float w = t.lines()[static_cast<std::size_t>(lineIndex)].width;
            lineX = r.min.x;
            if (_hAlign == HAlign::Center) lineX = r.center().x - w * 0.5f;
            if (_hAlign == HAlign::Right) lineX = r.max.x - w;
            lineX += offset.x;
            baseline = top - t.ascent() - t.lineHeight() * static_cast<float>(lineIndex) + offset.y;
            // Snapped once a line, so all its glyphs share one baseline.
            baseline = snap(baseline, origin.y, scale.y);
        }
        const float penX = lineX + g.x;
        if (!g.face.font) {
            const Vec2 min(penX + fontSize * 0.05f, baseline);
            addQuad(list, min, min + Vec2(TextLayout::kBoxWidth, TextLayout::kBoxHeight) * fontSize, white, Vec2(0.5f),
                    Vec2(0.5f), color);
            continue;
        }
        const GlyphAtlas::Glyph* gl = atlas.glyph(*g.face.font, g.face.slot, g.face.glyph, bake);
        // Null means the atlas is full this frame; the glyph is left out, and the atlas makes room
        // at its next beginFrame(). Use gl before the next lookup, which may move the table.
        if (!gl || gl->width == 0) continue;
        const float x0 = snap(penX, origin.x, scale.x) + static_cast<float>(gl->x0) * k;
        // The bitmap's y runs down and the label's up, hence the minus: a y0 of -20 puts the top
        // 20 * k above the baseline.
        const float yTop = baseline - static_cast<float>(gl->y0) * k;
        const Vec2 min(x0, yTop - static_cast<float>(gl->height) * k);
        const Vec2 max(x0 + static_cast<float>(gl->width) * k, yTop);
        const Vec2 uvMin(static_cast<float>(gl->x) * texel.x, static_cast<float>(gl->y) * texel.y);
        const Vec2 uvMax(static_cast<float>(gl->x + gl->width) * texel.x,
                         static_cast<float>(gl->y + gl->height) * texel.y);
        addQuad(list, min, max, texture, uvMin, uvMax, color);
    }
}

}  // namespace vx
