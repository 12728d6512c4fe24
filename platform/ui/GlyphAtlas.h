#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"

namespace vx {


// Glyph bitmaps baked on demand into one texture (white, coverage in alpha). Rows of equal height
// (shelves) fill the texture top to bottom. The texture's size only changes between frames, so the
// texture coordinates of a frame's glyphs stay valid: at the start of a frame a texture more than
// three quarters full doubles in height, up to a limit; one that overflowed at the limit is emptied
// and its glyphs are baked again as they are needed. A glyph that does not fit waits a frame.
class GlyphAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // texels in the atlas, y down
        int x0 = 0, y0 = 0;                       // top-left of the bitmap from the pen, pixels, y down
    };

    explicit GlyphAtlas(int width = 1024, int initialHeight = 512, int maxHeight = 2048);

    // The baked glyph, baking it first if needed; null when it cannot fit this frame.
    const Glyph* glyph(const Font& font, int fontSlot, int glyphIndex, int pixelSize);
    // Grows or empties the texture as needed; call before any glyph of a frame is looked up.
    void beginFrame();

    const TexturePtr& texture() const { return _texture; }
    Vec2 texelSize() const;                          // 1 / texture size, for turning texels into texture coordinates
    bool overflowed() const { return _overflowed; }  // a glyph of this frame did not fit
    std::size_t glyphCount() const { return _glyphs.size(); }
    int resets() const { return _resets; }

private:
    struct Shelf {
        int y, height, x;
    };
    bool place(int w, int h, int& x, int& y);
    void clear();

    TexturePtr _texture;
    int _maxHeight;
    std::vector<Shelf> _shelves;
    int _nextY = 0;            // top of the unused band below the last shelf
    bool _overflowed = false;  // a glyph did not fit this frame
    int _resets = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    Font::Bitmap _bitmap;  // the glyph being baked, its memory reused
};

}  // namespace vx
