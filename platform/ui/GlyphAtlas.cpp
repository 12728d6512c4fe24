#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace vx {

namespace {
constexpr int kPad = 1;  // empty texels around each glyph so filtering never bleeds into a neighbour

void fillTransparentWhite(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
        image.rgba[i + 3] = 0;
    }
}
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : _texture(std::make_shared<Texture>()), _maxHeight(maxHeight), _slots(2 * kRoom) {
    // Room for the biggest glyph at the biggest baked size, and for the texture's growth, so a
    // frame that meets new text takes no new memory.
    _bitmap.coverage.reserve(256 * 256);
    _shelves.reserve(256);
    _texture->name = "ui_glyphs";
    _texture->repeat = false;
    _texture->smooth = true;
    // The pixels wait for the first glyph baked: a run that lays out text but never draws it
    // (headless) only needs the metrics.
    _texture->image.width = width;
    _texture->image.height = initialHeight;
    _texture->make = [width, initialHeight, maxHeight] {
        Image image(width, initialHeight);
        image.rgba.reserve(static_cast<std::size_t>(width) * std::max(initialHeight, maxHeight) * 4);
        fillTransparentWhite(image);
        return image;
    };
}

Vec2 GlyphAtlas::texelSize() const {
    return {1.0f / static_cast<float>(_texture->image.width), 1.0f / static_cast<float>(_texture->image.height)};
}

void GlyphAtlas::beginFrame() {
    Image& img = _texture->image;
    const bool overflowed = _overflowed;
    _overflowed = false;
    if ((overflowed || _nextY * 4 > img.height * 3) && img.height * 2 <= _maxHeight) {
        // Rows run top to bottom, so the new half is the end of the pixels.
        _texture->pixels();
        const std::size_t kept = img.rgba.size();
        img.height *= 2;
        img.rgba.resize(kept * 2);
        for (std::size_t i = kept; i < img.rgba.size(); i += 4) {
            img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
            img.rgba[i + 3] = 0;
        }
        ++_texture->version;
    } else if (overflowed) {
        clear();
    }
}

void GlyphAtlas::clear() {
    std::fill(_slots.begin(), _slots.end(), Slot{});
    _glyphCount = 0;
    _shelves.clear();
    _nextY = 0;
    _texture->pixels();
    fillTransparentWhite(_texture->image);
    ++_texture->version;
    ++_resets;
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    Image& img = _texture->image;
    const int shelfHeight = (h + 3) / 4 * 4;  // similar sizes share a shelf
    for (Shelf& s : _shelves) {
        if (s.height == shelfHeight && s.x + w <= img.width) {
            x = s.x;
            y = s.y;
            s.x += w;
            return true;
        }
    }
    if (w > img.width || _nextY + shelfHeight > img.height) return false;
    _shelves.push_back({_nextY, shelfHeight, w});
    x = 0;
    y = _nextY;
    _nextY += shelfHeight;
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(const Font& font, int fontSlot, int glyphIndex, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(fontSlot) << 48) |
                              (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint32_t>(glyphIndex);
    if (Slot& slot = slotFor(key); slot.key == key) return &slot.glyph;

    Font::Bitmap& bitmap = _bitmap;
    font.rasterize(glyphIndex, font.scaleFor(static_cast<float>(pixelSize)), bitmap);
    Glyph g;
    g.x0 = bitmap.x0;
    g.y0 = bitmap.y0;
    g.width = bitmap.width;
    g.height = bitmap.height;
    if (bitmap.width > 0) {
        int x = 0, y = 0;
        if (!place(bitmap.width + 2 * kPad, bitmap.height + 2 * kPad, x, y)) {
            _overflowed = true;
            return nullptr;
        }
        g.x = x + kPad;
        g.y = y + kPad;
        _texture->pixels();
        Image& img = _texture->image;
        for (int row = 0; row < bitmap.height; ++row)
            for (int col = 0; col < bitmap.width; ++col)
                img.pixel(g.x + col, g.y + row)[3] =
                    bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + col];
        ++_texture->version;
    }
    if (2 * (_glyphCount + 1) > _slots.size()) {
        std::vector<Slot> old(2 * _slots.size());
        old.swap(_slots);
        for (const Slot& o : old)
            if (o.key != 0) slotFor(o.key) = o;
    }
    Slot& slot = slotFor(key);
    slot = {key, g};
    ++_glyphCount;
    return &slot.glyph;
}

GlyphAtlas::Slot& GlyphAtlas::slotFor(std::uint64_t key) {
    const std::size_t mask = _slots.size() - 1;  // the size is a power of two
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (_slots[i].key != 0 && _slots[i].key != key) i = (i + 1) & mask;
    return _slots[i];
}

}  // namespace vx
