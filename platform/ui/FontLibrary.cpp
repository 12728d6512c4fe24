/*
 * Chooses which of three font files draws a code point, opening them when a face or line font is
 * first asked for. Both queries run ensureLoaded() first, which fills _fonts and then one line
 * face per style. face() walks the style's order and ends on that line face. The Face values
 * borrow raw pointers that _fonts keeps alive.
 */
#include "platform/ui/FontLibrary.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vx {

namespace {
constexpr int kRegular = 0, kBold = 1, kFallback = 2;
}

FontLibrary::FontLibrary(Runtime&) : _files{kRegularFile, kBoldFile, kFallbackFile} {}

void FontLibrary::setFontFiles(std::string regular, std::string bold, std::string fallback) {
    _files = {std::move(regular), std::move(bold), std::move(fallback)};
    _loaded = false;
    // Atlas keys hold a slot number and not the file, so an atlas that was kept would return the
    // old files' bitmaps. The new atlas has its own texture object, so fetch texture() again.
    _atlas = GlyphAtlas();
}

std::array<int, 3> FontLibrary::chain(FontStyle style) const {
    if (style == FontStyle::Bold) return {kBold, kRegular, kFallback};
    return {kRegular, kFallback, kBold};
}

void FontLibrary::ensureLoaded() {
    if (_loaded) return;
    // Set before the attempt, so a missing file is not tried and logged again on each lookup.
    _loaded = true;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        _fonts[i] = Font::shared(_files[i]);
        if (_fonts[i]->loaded()) {
            any = true;
        } else {
            Log::warning("Font file missing or unreadable: " + _files[i] + "; its letters come from the other fonts");
        }
    }
    if (!any)
        Log::error("No font could be loaded; text is drawn as boxes. Install fonts-dejavu-core and fonts-vlgothic.");
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        Face& f = _lineFaces[static_cast<int>(style)];
        f = {};
        for (int slot : chain(style))
            if (_fonts[slot]->loaded()) {
                f = {_fonts[slot].get(), slot, 0};
                break;
            }
    }
}

const FontLibrary::Face* FontLibrary::lineFont(FontStyle style) {
    ensureLoaded();
    const Face& f = _lineFaces[static_cast<int>(style)];
    return f.font ? &f : nullptr;
}

FontLibrary::Face FontLibrary::face(FontStyle style, char32_t codepoint) {
    ensureLoaded();
    for (int slot : chain(style)) {
        if (!_fonts[slot]->loaded()) continue;
        // Index 0 means the font lacks the character, so the search goes on to the next slot.
        if (int g = _fonts[slot]->glyphIndex(codepoint)) return {_fonts[slot].get(), slot, g};
    }
    return _lineFaces[static_cast<int>(style)];
}

int FontLibrary::bakeSize(float pixels) {
    if (pixels <= 24.0f) return std::max(1, static_cast<int>(std::ceil(pixels - 0.05f)));
    // Steps of 2^(1/8) above 24 px, rounded up so glyphs are only ever scaled down.
    const float steps = std::ceil(std::log2(pixels / 24.0f) * 8.0f - 1e-4f);
    // 40 px gives 5.9 steps, rounded up to 6, then 24 * 2^(6/8) = 40.4, baked at 41. The small
    // subtractions stop rounding errors from turning an exact 48 into 49. Above 160 px glyphs are
    // scaled up.
    return std::min(160, static_cast<int>(std::ceil(24.0f * std::exp2(steps / 8.0f) - 1e-3f)));
}

}  // namespace vx
