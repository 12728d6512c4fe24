#pragma once

#include <cstdint>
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

    // Glyphs held before the table takes more memory: several times the letters of a duel's
    // and the menus' texts at all their sizes.
    static constexpr std::size_t kRoom = 2048;

    explicit GlyphAtlas(int width = 1024, int initialHeight = 512, int maxHeight = 2048);

    // The baked glyph, baking it first if needed; null when it cannot fit this frame. Valid until
    // the atlas starts over or holds more glyphs than it has room for (kRoom).
    const Glyph* glyph(const Font& font, int fontSlot, int glyphIndex, int pixelSize);
    // Grows or empties the texture as needed; call before any glyph of a frame is looked up.
    void beginFrame();

    const TexturePtr& texture() const { return _texture; }
    Vec2 texelSize() const;                          // 1 / texture size, for turning texels into texture coordinates
    bool overflowed() const { return _overflowed; }  // a glyph of this frame did not fit
    std::size_t glyphCount() const { return _glyphCount; }
    int resets() const { return _resets; }

private:
    struct Shelf {
        int y, height, x;
    };
    // Open addressing with linear probing, at most half full. Key 0 marks a free slot: every key
    // holds a pixel size of at least 1.
    struct Slot {
        std::uint64_t key = 0;
        Glyph glyph;
    };
    bool place(int w, int h, int& x, int& y);
    void clear();
    Slot& slotFor(std::uint64_t key);  // the key's slot, or the free one where it goes

    TexturePtr _texture;
    int _maxHeight;
    std::vector<Shelf> _shelves;
    int _nextY = 0;            // top of the unused band below the last shelf
    bool _overflowed = false;  // a glyph did not fit this frame
    int _resets = 0;
    std::vector<Slot> _slots;
    std::size_t _glyphCount = 0;
    Font::Bitmap _bitmap;  // the glyph being baked, its memory reused
};

}  // namespace vx
