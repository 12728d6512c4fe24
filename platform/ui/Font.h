#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace vx {

// One TrueType file in memory, read once a process however many fonts load it (the widgets and the
// artwork's lettering use the same files). Metrics are in font units; scaleFor() turns them into pixels for a
// font size given as the em height in pixels, so two fonts of one size line up.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when the file is missing or not a font; the font then stays empty.
    bool load(const std::string& path);
    // The file loaded once for the whole process (empty when it could not be), for readers that
    // only look things up in it.
    static std::shared_ptr<const Font> shared(const std::string& path);
    bool loaded() const { return _info != nullptr; }
    const std::string& path() const { return _path; }

    int glyphIndex(char32_t codepoint) const;  // 0: the font has no such glyph
    float scaleFor(float emPixels) const;
    int ascent() const { return _ascent; }
    int descent() const { return _descent; }  // negative: below the baseline
    int lineGap() const { return _lineGap; }
    int advance(int glyph) const;
    int kerning(int left, int right) const;

    // Coverage bitmap of a glyph at a scale, rows top to bottom; (x0, y0) is its top-left corner
    // relative to the pen on the baseline, y down. Empty for blank glyphs such as the space.
    struct Bitmap {
        int width = 0, height = 0, x0 = 0, y0 = 0;
        std::vector<std::uint8_t> coverage;
    };
    void rasterize(int glyph, float scale, Bitmap& out) const;

private:
    std::string _path;
    std::shared_ptr<const unsigned char> _data;  // the file's bytes, shared by every Font of the same file
    std::unique_ptr<stbtt_fontinfo> _info;
    int _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace vx
