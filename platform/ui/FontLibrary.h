#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"

namespace vx {

enum class FontStyle { Regular, Bold };

// The game's fonts and their glyph atlas: DejaVu Sans (regular and bold) for Latin and Turkish, with
// VL PGothic behind both for Japanese and anything else they lack. A missing file is logged once and
// the next font in line serves; with no font at all the text is drawn as boxes.
class FontLibrary : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Fonts;

    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

    explicit FontLibrary(Runtime&);

    // Other files (tests); loaded on the next use, the glyph atlas is emptied.
    void setFontFiles(std::string regular, std::string bold, std::string fallback);

    // The font that draws a code point: the style's own font, else the others in line. When no font
    // has it, the .notdef glyph (0) of the style's first loaded font; font is null when none loaded.
    struct Face {
        const Font* font = nullptr;
        int slot = 0;  // which of the three files, for the glyph atlas
        int glyph = 0;
    };
    Face face(FontStyle style, char32_t codepoint);
    // The style's first loaded font, whose ascent and line height set the lines; null when none.
    const Face* lineFont(FontStyle style);

    GlyphAtlas& atlas() { return _atlas; }
    // Glyphs are baked at a few sizes only (whole pixels up to 24, then steps of about 9 %, at most
    // 160), so a label whose scale is animated does not fill the atlas; quads are scaled to fit.
    static int bakeSize(float pixels);

private:
    void ensureLoaded();
    std::array<int, 3> chain(FontStyle style) const;

    std::array<std::string, 3> _files;
    std::array<std::shared_ptr<const Font>, 3> _fonts;  // shared by every runtime of the process
    std::array<Face, 2> _lineFaces;
    bool _loaded = false;
    GlyphAtlas _atlas;
};

}  // namespace vx
