/*
 * Lays out UTF-8 text glyph by glyph and paints it with outline, shadow and colour gradient.
 * layOut() picks a font for each code point and records pen positions; paintLettering() rasterizes
 * those glyphs into one coverage mask, derives the outline and shadow masks from it, and blends
 * the three into the image from back to front. letteringWidth() runs the same layout without
 * painting, so its result agrees with what is painted at the same size, weight and tracking. The
 * fonts are shared by all calls.
 */
#include "content/art/Lettering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/Paint.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"

namespace vx::art {
namespace {

// The three fonts of the widgets, loaded once a process for them and all artwork alike: bold,
// regular, Japanese.
struct Fonts {
    std::array<std::shared_ptr<const Font>, 3> font = {Font::shared(FontLibrary::kBoldFile),
                                                       Font::shared(FontLibrary::kRegularFile),
                                                       Font::shared(FontLibrary::kFallbackFile)};
    // The font that has the code point, the style's own first.
    const Font* pick(char32_t cp, bool bold, int& glyph) const {
        // Indexes into `font`: bold tries 0, 1, 2 and regular tries 1, 0, 2, so a letter missing
        // in one weight is taken from the other before the Japanese font. Glyph index 0 counts as
        // missing.
        const int order[3] = {bold ? 0 : 1, bold ? 1 : 0, 2};
        for (int i : order)
            if (font[i]->loaded() && (glyph = font[i]->glyphIndex(cp)) != 0) return font[i].get();
        glyph = 0;
        return nullptr;
    }
    const Font* lineFont(bool bold) const {
        for (int i : {bold ? 0 : 1, 2})
            if (font[i]->loaded()) return font[i].get();
        return nullptr;
    }
};

const Fonts& fonts() {
    static const Fonts f;
    return f;
}

struct Placed {
    const Font* font;
    int glyph;
    float x;  // pen position, pixels from the start
};

// Code points that no font has are skipped without leaving a gap. `width` is an output and leaves
// out the tracking after the last glyph.
std::vector<Placed> layOut(std::string_view text, float size, bool bold, float tracking, float& width) {
    std::vector<char32_t> cps;
    decodeUtf8(text, cps);
    std::vector<Placed> out;
    float pen = 0.0f;
    const Placed* previous = nullptr;
    for (char32_t cp : cps) {
        int glyph = 0;
        const Font* f = fonts().pick(cp, bold, glyph);
        if (!f) continue;
        const float scale = f->scaleFor(size);
        // Glyph indices belong to one font, so a pair is kerned only when both glyphs come from
        // the same one. `previous` is read before push_back() can move the vector's storage and is
        // set anew afterwards.
        if (previous && previous->font == f) pen += f->kerning(previous->glyph, glyph) * scale;
        out.push_back({f, glyph, pen});
        previous = &out.back();
        pen += f->advance(glyph) * scale + tracking;
    }
    width = std::max(0.0f, pen - (out.empty() ? 0.0f : tracking));
    return out;
}

// Coverage 0..1 of a w x h field.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    Mask(int width, int height) : w(width), h(height), a(static_cast<std::size_t>(width) * height, 0.0f) {}
    // Reads outside the field give 0, which dilate() relies on at the borders; ref() has no such
    // check, so its callers must stay inside.
    float at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[y * w + x]; }
    float& ref(int x, int y) { return a[y * w + x]; }
};

// Each pixel takes the strongest weighted coverage within radius r. The result goes to a second
// mask, because writing in place would let grown pixels grow again.
Mask dilate(const Mask& m, float r) {
    Mask out(m.w, m.h);
    const int ri = static_cast<int>(std::ceil(r));
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -ri; dy <= ri; ++dy)
        for (int dx = -ri; dx <= ri; ++dx) {
            // Softens the rim of the disc. With r = 2.5 a tap at distance 2 weighs 1, one at (2,
            // 1) about 0.76, and one at distance 3 weighs 0 and is dropped.
            const float w = std::clamp(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (w > 0.0f) taps.push_back({dx, dy, w});
        }
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0.0f;
            for (const Tap& t : taps) best = std::max(best, m.at(x + t.dx, y + t.dy) * t.weight);
            out.ref(x, y) = best;
        }
    return out;
}

// Two box passes each way: close enough to a Gaussian for a soft shadow.
Mask blur(Mask m, int radius) {
    if (radius <= 0) return m;
    std::vector<float> line;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < m.h; ++y) {
            // Copies the row first, since the sums need the old values while the mask is being
            // overwritten.
            line.assign(m.a.begin() + y * m.w, m.a.begin() + (y + 1) * m.w);
            for (int x = 0; x < m.w; ++x) {
                float s = 0.0f;
                for (int k = -radius; k <= radius; ++k) s += x + k >= 0 && x + k < m.w ? line[x + k] : 0.0f;
                // Divides by the full window even at the border, where outside pixels count as 0.
                // Two passes spread a pixel by 2 * radius: with radius 1 a lone 1 becomes 1/9,
                // 2/9, 3/9, 2/9, 1/9 along a line.
                m.ref(x, y) = s / (2 * radius + 1);
            }
        }
        for (int x = 0; x < m.w; ++x) {
            line.resize(m.h);
            for (int y = 0; y < m.h; ++y) line[y] = m.at(x, y);
            for (int y = 0; y < m.h; ++y) {
                float s = 0.0f;
                for (int k = -radius; k <= radius; ++k) s += y + k >= 0 && y + k < m.h ? line[y + k] : 0.0f;
                m.ref(x, y) = s / (2 * radius + 1);
            }
        }
    }
    return m;
}

}  // namespace

float letteringWidth(std::string_view text, float size, bool bold, float tracking) {
    float width = 0.0f;
    layOut(text, size, bold, tracking, width);
    return width;
}

void paintLettering(Image& image, std::string_view text, float cx, float cy, const LetterStyle& style) {
    const Font* line = fonts().lineFont(style.bold);
    if (!line) return;
    float size = style.size, width = 0.0f;
    std::vector<Placed> glyphs = layOut(text, size, style.bold, style.tracking, width);
    if (style.maxWidth > 0.0f && width > style.maxWidth) {
        // Size and tracking shrink by the same factor so that the whole line scales evenly: 600 px
        // wide with a limit of 300 halves both. The limit leaves out lean, outline and shadow.
        size *= style.maxWidth / width;
        glyphs = layOut(text, size, style.bold, style.tracking * style.maxWidth / width, width);
    }
    // The capital height of Latin letters, about 0.73 of the em in DejaVu, sets the vertical middle.
    const float cap = 0.73f * size;
    // Margin on every side for outline, blur spread and shadow offset. Outline 11, blur 5 and
    // offset 12 give 11 + 10 + 12 + 2 = 35.
    const int pad =
        static_cast<int>(std::ceil(style.outlineWidth + style.shadowBlur * 2 +
                                   std::max(std::abs(style.shadowOffsetX), std::abs(style.shadowOffsetY)))) +
        2;
    const float lean = std::abs(style.slant) * size;
    const int w = static_cast<int>(std::ceil(width + lean)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(size * 1.3f)) + 2 * pad;
    const float baseline = pad + size * 1.0f;
    Mask fill(w, h);
    Font::Bitmap bmp;
    for (const Placed& g : glyphs) {
        g.font->rasterize(g.glyph, g.font->scaleFor(size), bmp);
        // The Japanese font has no bold face: bold lettering in it is thickened by smearing.
        const int smear =
            style.bold && g.font == fonts().font[2].get() ? std::max(1, static_cast<int>(size / 28.0f)) : 0;
        for (int pass = 0; pass <= smear; ++pass)
            for (int by = 0; by < bmp.height; ++by) {
                const float y = baseline + bmp.y0 + by;
                // Rows above the baseline move sideways in proportion to their height. A negative
                // slant moves them left, so `lean` is added to keep them inside the field.
                const float shift = style.slant * (baseline - y) + (style.slant < 0 ? lean : 0.0f);
                const float fx = pad + g.x + bmp.x0 + shift + pass * 0.5f;
                const int ix = static_cast<int>(std::floor(fx));
                const float frac = fx - ix;
                const int iy = static_cast<int>(y) + pass / 2;
                if (iy < 0 || iy >= h) continue;
                for (int bx = 0; bx < bmp.width; ++bx) {
                    const float a = bmp.coverage[by * bmp.width + bx] / 255.0f;
                    if (a <= 0.0f) continue;
                    // Splits the coverage between two columns to keep fractional pen positions: at
                    // fx = 10.25 column 10 gets 75 percent and column 11 gets 25.
                    for (int k = 0; k < 2; ++k) {
                        const int x = ix + bx + k;
                        if (x < 0 || x >= w) continue;
                        float& d = fill.ref(x, iy);
                        d = std::min(1.0f, d + a * (k == 0 ? 1.0f - frac : frac));
                    }
                }
            }
    }
    // The ring also covers the letters themselves, so it must be blended before the fill; the
    // shadow is made from it and follows the outlined shape.
    const Mask ring = style.outlineWidth > 0.0f ? dilate(fill, style.outlineWidth) : fill;
    // Where the field lands in the image: the capital height centred on cy.
    const int ox = static_cast<int>(std::lround(cx - w * 0.5f));
    const int oy = static_cast<int>(std::lround(cy - (baseline - cap * 0.5f)));
    if (style.shadow.a > 0) {
        const Mask soft = blur(ring, static_cast<int>(std::lround(style.shadowBlur)));
        const int sx = static_cast<int>(std::lround(style.shadowOffsetX)),
                  sy = static_cast<int>(std::lround(style.shadowOffsetY));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) blendPixel(image, ox + x + sx, oy + y + sy, style.shadow, soft.at(x, y));
    }
    if (style.outlineWidth > 0.0f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) blendPixel(image, ox + x, oy + y, style.outline, ring.at(x, y));
    const float top = baseline - cap * 1.05f, bottom = baseline + size * 0.05f;
    for (int y = 0; y < h; ++y) {
        const Rgba c = mix(style.top, style.bottom, std::clamp((y - top) / (bottom - top), 0.0f, 1.0f));
        for (int x = 0; x < w; ++x) blendPixel(image, ox + x, oy + y, c, fill.at(x, y));
    }
}

}  // namespace vx::art
