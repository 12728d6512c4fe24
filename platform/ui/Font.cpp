#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <fstream>

namespace vx {

Font::Font() = default;
Font::~Font() = default;

bool Font::load(const std::string& path) {
    _info.reset();
    _path = path;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    _data.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(_data.data()), size)) return false;
    auto info = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(_data.data(), 0);
    if (_data.size() < 12 || offset < 0 || !stbtt_InitFont(info.get(), _data.data(), offset)) {
        _data.clear();
        return false;
    }
    stbtt_GetFontVMetrics(info.get(), &_ascent, &_descent, &_lineGap);
    _info = std::move(info);
    return true;
}

int Font::glyphIndex(char32_t codepoint) const {
    return _info ? stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codepoint)) : 0;
}

float Font::scaleFor(float emPixels) const {
    return _info ? stbtt_ScaleForMappingEmToPixels(_info.get(), emPixels) : 0.0f;
}

int Font::advance(int glyph) const {
    int adv = 0, bearing = 0;
    if (_info) stbtt_GetGlyphHMetrics(_info.get(), glyph, &adv, &bearing);
    return adv;
}

int Font::kerning(int left, int right) const { return _info ? stbtt_GetGlyphKernAdvance(_info.get(), left, right) : 0; }

void Font::rasterize(int glyph, float scale, Bitmap& out) const {
    out.width = out.height = out.x0 = out.y0 = 0;
    out.coverage.clear();
    if (!_info || stbtt_IsGlyphEmpty(_info.get(), glyph)) return;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(_info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.x0 = x0;
    out.y0 = y0;
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmap(_info.get(), out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
}

}  // namespace vx
