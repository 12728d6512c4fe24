/*
 * Turns UTF-8 text into placed glyphs and lines. layout() decodes the text, measures each code
 * point into an item, then walks the items once to find the line ends, with emitLine writing the
 * results. List memory passes through one shared pool: layout() takes lists from it and the
 * destructor gives them back. One mutex guards both the pool and the scratch lists, so layouts
 * made on several threads run one at a time.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <mutex>

#include "platform/ui/Utf8.h"

namespace vx {

namespace {
// Kana, kanji and full-width forms: a line may break before or after any of them.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Item {
    char32_t cp;
    FontLibrary::Face face;
    float advance;
};

// The memory of layouts that are gone, and the scratch lists of the one being made. It starts
// full, with room for a caption each, so the first captions of a duel take no new memory either.
// Never destroyed, so a layout that outlives the others at exit can still hand its lists back.
struct Spares {
    static constexpr std::size_t kKept = 64;  // lists of each kind kept
    std::mutex mutex;
    std::vector<std::vector<TextLayout::Placed>> placed;
    std::vector<std::vector<TextLayout::Line>> lines;
    std::vector<char32_t> codepoints;
    std::vector<Item> items;
    Spares() : placed(kKept), lines(kKept) {
        for (auto& p : placed) p.reserve(32);
        for (auto& l : lines) l.reserve(4);
        codepoints.reserve(256);
        items.reserve(256);
    }
};
Spares& spares() {
    static Spares& s = *new Spares;
    return s;
}

template <class T>
void give(std::vector<std::vector<T>>& kept, std::vector<T>& list) {
    // With 64 lists already kept, or nothing allocated, the list stays with its owner and is freed
    // there.
    if (list.capacity() > 0 && kept.size() < Spares::kKept) kept.push_back(std::move(list));
}
template <class T>
void take(std::vector<std::vector<T>>& kept, std::vector<T>& list) {
    if (list.capacity() > 0 || kept.empty()) return;
    list = std::move(kept.back());
    kept.pop_back();
}
}  // namespace

TextLayout::~TextLayout() {
    Spares& s = spares();
    const std::lock_guard lock(s.mutex);
    give(s.placed, _placed);
    give(s.lines, _lines);
}

Vec2 TextLayout::size() const {
    float w = 0.0f;
    for (const Line& l : _lines) w = std::max(w, l.width);
    return {w, _lineHeight * static_cast<float>(_lines.size())};
}

void TextLayout::layout(FontLibrary& fonts, std::string_view text, FontStyle style, float fontSize, float wrapWidth,
                        float lineSpacing) {
    Spares& s = spares();
    const std::lock_guard lock(s.mutex);
    take(s.placed, _placed);
    take(s.lines, _lines);
    std::vector<char32_t>& codepoints = s.codepoints;
    std::vector<Item>& items = s.items;
    _fontSize = fontSize;
    _missing = 0;
    _splitWords = 0;
    items.clear();
    // Lists from the pool still hold their old contents, so they are cleared after being taken;
    // the capacity stays.
    _placed.clear();
    _lines.clear();
    decodeUtf8(text, codepoints);

    if (const FontLibrary::Face* lf = fonts.lineFont(style)) {
        const Font& f = *lf->font;
        const float s = f.scaleFor(fontSize);
        _ascent = static_cast<float>(f.ascent()) * s;
        _lineHeight = static_cast<float>(f.ascent() - f.descent() + f.lineGap()) * s * lineSpacing;
    } else {
        _ascent = fontSize * 0.8f;
        _lineHeight = fontSize * 1.2f * lineSpacing;
    }

    for (char32_t cp : codepoints) {
        Item it{cp, {}, 0.0f};
        if (cp != U'\n') {
            it.face = fonts.face(style, cp);
            if (it.face.font) {
                if (it.face.glyph == 0 && cp != U' ') ++_missing;
                it.advance =
                    static_cast<float>(it.face.font->advance(it.face.glyph)) * it.face.font->scaleFor(fontSize);
                // Kerning changes the previous glyph's advance, since the pair is known only now;
                // glyph numbers of different fonts can't be paired.
                if (!items.empty() && items.back().face.font == it.face.font)
                    items.back().advance +=
                        static_cast<float>(it.face.font->kerning(items.back().face.glyph, it.face.glyph)) *
                        it.face.font->scaleFor(fontSize);
            } else {
                ++_missing;
                it.advance = cp == U' ' ? kBoxAdvance * fontSize * 0.5f : kBoxAdvance * fontSize;
            }
        }
        items.push_back(it);
    }

    const std::size_t n = items.size();
    std::size_t start = 0;
    auto emitLine = [&](std::size_t from, std::size_t to) {
        const int line = static_cast<int>(_lines.size());
        float x = 0.0f, width = 0.0f;
        for (std::size_t k = from; k < to; ++k) {
            _placed.push_back({items[k].face, x, line});
            x += items[k].advance;
            // The width stops at the last non-space, while the pen still counts the spaces between
            // words.
            if (items[k].cp != U' ') width = x;
        }
        _lines.push_back({width});
    };
    float x = 0.0f;
    std::size_t lastBreak = 0;  // index where the current line may end; 0: none yet
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = items[i].cp;
        if (cp == U'\n') {
            emitLine(start, i);
            start = i + 1;
            x = 0.0f;
            lastBreak = 0;
            continue;
        }
        if (breaksAnywhere(cp) && i > start) lastBreak = i;
        // A space does not trigger a wrap, and i > start leaves at least one glyph on each wrapped
        // line, so a width narrower than a glyph still makes progress. With advances of 10 and a
        // width of 35, "ab cd" overflows at 'c' (30 + 10) and breaks at index 3, giving "ab " with
        // width 20.
        if (wrapWidth > 0.0f && cp != U' ' && i > start && x + items[i].advance > wrapWidth) {
            const bool inWord = lastBreak <= start;  // nowhere to break before: the word is cut
            const std::size_t at = inWord ? i : lastBreak;
            if (inWord) ++_splitWords;
            emitLine(start, at);
            start = at;
            while (start < i && items[start].cp == U' ') ++start;
            // The items carried over from the old line are measured again from the new start.
            x = 0.0f;
            for (std::size_t k = start; k < i; ++k) x += items[k].advance;
            lastBreak = 0;
        }
        // The break lies after the character, so a space stays on the line it ends.
        if (cp == U' ' || breaksAnywhere(cp)) lastBreak = i + 1;
        x += items[i].advance;
    }
    // Runs even with no items left, so empty text has one line and a final '\n' adds an empty one.
    emitLine(start, n);
}

}  // namespace vx
