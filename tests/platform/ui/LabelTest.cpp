/*
 * Checks how text becomes glyphs, lines and quads, from a Label's measured size down to the
 * decoding of its UTF-8 bytes. Labels are built in a UiTestScene, and the tests then ask for the
 * preferred size directly or run a frame and read the text layout and the draw list. TextLayout
 * and decodeUtf8 are also called on their own. Much of the text is Turkish or Japanese, which
 * exercises multi-byte characters, the fallback font and line breaks without spaces.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

using test::UiTestScene;

TEST(LabelTest, TurkishAndJapaneseTextIsMeasuredWithEveryGlyphFound) {
    const char* texts[] = {"Türkiye, İzlanda, ığüşöç", "日本語のテキスト", "VALDORIXで[POINT]ポイントを獲得しました！",
                           "VALDORIX oyununda [POINT] puan aldım!"};
    UiTestScene s;
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        for (const char* text : texts) {
            Label& l = UiFactory::label(s.root(), "L", text, 32.0f);
            l.setStyle(style);
            const Vec2 size = l.preferredSize();
            // Each text has eight or more characters, so three times the font size is a low floor.
            // Size alone proves little, since characters without a glyph take up room as boxes
            // too; hence the separate count of missing glyphs.
            EXPECT_GT(size.x, 32.0f * 3) << text;
            EXPECT_GT(size.y, 32.0f) << text;
            EXPECT_EQ(l.missingGlyphs(), 0) << text;
        }
    }
}

TEST(LabelTest, WidthGrowsWithTextAndSize) {
    UiTestScene s;
    // The dotless i is one character but two bytes in UTF-8, so measuring by bytes would not pass
    // unnoticed as easily as with a plain letter.
    Label& l = UiFactory::label(s.root(), "L", "ı", 20.0f);
    const float one = l.preferredSize().x;
    l.setText("ıı");
    EXPECT_NEAR(l.preferredSize().x, 2 * one, 0.5f);
    l.setFontSize(40.0f);
    // Twice the letters at twice the size make four times the width, with some room for rounded
    // advances.
    EXPECT_NEAR(l.preferredSize().x, 4 * one, 1.0f);
}

TEST(LabelTest, TheLayoutFollowsTheTextAndStartsCleanInTheMemoryOfOneGone) {
    UiTestScene s;
    FontLibrary& fonts = s.rt.system<FontLibrary>();
    using Shape = std::pair<std::size_t, std::size_t>;  // glyphs, lines
    auto shape = [](const TextLayout& t) { return Shape(t.glyphs().size(), t.lines().size()); };
    Label& l = UiFactory::label(s.root(), "L", "one\ntwo\nthree", 32.0f);
    // 3 + 3 + 5 letters: a line break starts a line but adds no glyph.
    EXPECT_EQ(shape(l.textLayout()), Shape(11, 3));
    l.setText("four");
    EXPECT_EQ(shape(l.textLayout()), Shape(4, 1));
    // Setting the same text again must not append to the layout already there.
    l.setText("four");
    EXPECT_EQ(shape(l.textLayout()), Shape(4, 1));

    TextLayout fresh;
    fresh.layout(fonts, "ab", FontStyle::Regular, 32.0f);
    {
        // Longer, bold and larger than the text laid out next, and gone before it, so anything
        // left in reused memory would show up as extra glyphs, lines or wrong positions.
        TextLayout gone;
        gone.layout(fonts, "a much longer caption\nover two lines", FontStyle::Bold, 64.0f);
    }
    TextLayout reused;
    reused.layout(fonts, "ab", FontStyle::Regular, 32.0f);
    EXPECT_EQ(shape(reused), Shape(2, 1));
    EXPECT_EQ(reused.size(), fresh.size());
    // The last glyph's x depends on the advance of the one before it, so this compares placement
    // as well as counts.
    EXPECT_EQ(reused.glyphs().back().x, fresh.glyphs().back().x);
}

TEST(LabelTest, WrapBreaksAtSpacesAndBetweenJapaneseCharacters) {
    struct Case {
        const char* text;
        // Zero switches wrapping off; the label then gets a box 100 wide that must not break its
        // text.
        float width;
        std::size_t lines;
    };
    // The three Turkish words take a line each. The sixteen Japanese characters are about 32 wide,
    // so six fit in 200 and they split 6, 6 and 4.
    const Case cases[] = {
        {"GOAL", 0.0f, 1},
        {"one\ntwo\nthree", 0.0f, 3},
        {"KAZANDIN BERABERE KAYBETTIN", 200.0f, 3},
        {"日本語のテキスト日本語のテキスト", 200.0f, 3},
        {"AVERYLONGWORDWITHOUTSPACES", 100.0f, 7}  // four or so letters a line,
    };
    UiTestScene s;
    for (const Case& c : cases) {
        s.rt.beginBuild();
        Label& l = UiFactory::label(s.root(), "L", c.text, 32.0f);
        l.setWrap(c.width > 0.0f);
        l.place(Anchor::Center, {0, 0}, {c.width > 0.0f ? c.width : 100.0f, 100.0f});
        s.rt.endBuild();
        s.frame();
        const TextLayout& t = l.textLayout();
        EXPECT_EQ(t.lines().size(), c.lines) << c.text;
        for (const TextLayout::Line& line : t.lines()) {
            if (c.width > 0.0f) {
                EXPECT_LE(line.width, c.width + 0.01f) << c.text;
            }
        }
        // The scene is shared by all cases, so a finished label is hidden before the next one is
        // built.
        l.gameObject().setActive(false);
    }
}

TEST(LabelTest, ShrinkToFitLowersTheSizeUntilTheTextFits) {
    UiTestScene s;
    s.rt.beginBuild();
    Label& l = UiFactory::label(s.root(), "L", "SONRAKI MACLAR", 40.0f);
    l.place(Anchor::Center, {0, 0}, {120.0f, 50.0f});
    l.setShrinkToFit(true);
    s.rt.endBuild();
    s.frame();
    const TextLayout& t = l.textLayout();
    // Three checks work together: the size went down, the text fits the 120 wide box, and it still
    // fills more than 100 of it.
    EXPECT_LT(t.fontSize(), 40.0f);
    EXPECT_LE(t.size().x, 120.01f);
    EXPECT_GT(t.size().x, 100.0f);  // no smaller than needed
}

// A wrapped label that shrinks breaks at spaces and keeps each word whole, however narrow the box:
// a long name takes two lines, a long single word gets smaller instead of being cut.
TEST(LabelTest, WrappedShrinkToFitNeverCutsAWord) {
    struct Case {
        const char* text;
        std::size_t lines;
    };
    // Names with a space break there, and single words stay on one line. The Japanese text may
    // break between characters: eight at 18 are about 144 wide, too much for one line of 96 but
    // not for two.
    const Case cases[] = {
        {"Czech Republic", 2}, {"Switzerland", 1}, {"Kuzey İrlanda", 2}, {"Italy", 1}, {"日本語のテキスト", 2}};
    UiTestScene s;
    for (const Case& c : cases) {
        s.rt.beginBuild();
        Label& l = UiFactory::label(s.root(), "L", c.text, 18.0f);
        l.setStyle(FontStyle::Bold);
        l.place(Anchor::Center, {0, 0}, {96.0f, 40.0f});
        l.setWrap(true);
        l.setShrinkToFit(true);
        s.rt.endBuild();
        s.frame();
        const TextLayout& t = l.textLayout();
        // Breaks between Japanese characters do not count as split words, so zero holds for that
        // case too.
        EXPECT_EQ(t.splitWords(), 0) << c.text;
        EXPECT_EQ(t.lines().size(), c.lines) << c.text;
        EXPECT_LE(t.size().x, 96.01f) << c.text;
        EXPECT_LE(t.size().y, 40.01f) << c.text;
        l.gameObject().setActive(false);
    }
}

TEST(LabelTest, DrawsOneQuadPerVisibleGlyphAtTheLabelsPlace) {
    UiTestScene s;
    s.rt.beginBuild();
    Label& l = UiFactory::label(s.root(), "L", "İ ğ 日", 30.0f);
    l.place(Anchor::BottomLeft, {100, 100}, {300, 60});
    s.rt.endBuild();
    s.frame();
    const UiDrawList& list = s.ui().drawList();
    // Five characters, but the two spaces draw nothing.
    ASSERT_EQ(list.quads.size(), 3u);
    const Texture* atlas = s.rt.system<FontLibrary>().atlas().texture().get();
    for (const UiQuad& q : list.quads) {
        // Letters from the regular and the fallback font share one atlas texture.
        EXPECT_EQ(q.texture, atlas);
        EXPECT_GE(q.min.x, 100.0f);
        EXPECT_LE(q.max.x, 400.0f);
        EXPECT_GT(q.max.y, q.min.y);
        EXPECT_GE(q.min.y, 100.0f - 10.0f);  // descenders dip just below the line box
    }
}

TEST(LabelTest, MissingFontFileIsLoggedOnceAndTheOthersServe) {
    struct Case {
        const char* regular;
        const char* fallback;
        // The text has eight characters, so 8 means that none of them was found.
        int missing;  // glyphs of the Japanese text no font has
        const char* logged;
    };
    const Case cases[] = {
        {"/nonexistent/Regular.ttf", FontLibrary::kFallbackFile, 0,
         "Font file missing or unreadable: /nonexistent/Regular.ttf"},
        {FontLibrary::kRegularFile, "/nonexistent/Japanese.ttf", 8,
         "Font file missing or unreadable: /nonexistent/Japanese.ttf"},
        {"/nonexistent/a.ttf", "/nonexistent/c.ttf", 8, "No font could be loaded; text is drawn as boxes"},
    };
    for (const Case& c : cases) {
        UiTestScene s;
        // Must exist before the font files are set, or messages logged while loading them could be
        // missed.
        LogCapture log;
        FontLibrary& fonts = s.rt.system<FontLibrary>();
        // True for the last case alone: the first misses no glyphs and the second has a real
        // regular font. The bold file is then made unreadable as well, so that no font is left.
        const bool noFont = c.missing && std::string(c.regular).starts_with("/nonexistent");
        fonts.setFontFiles(c.regular, noFont ? "/nonexistent/b.ttf" : FontLibrary::kBoldFile, c.fallback);
        s.rt.beginBuild();
        Label& l = UiFactory::label(s.root(), "L", "日本語のテキスト", 30.0f);
        l.place(Anchor::Center, {0, 0}, {400, 60});
        s.rt.endBuild();
        s.frame();
        // A second frame gives a repeated message the chance to appear; the count below must stay
        // at one.
        s.frame();
        EXPECT_GT(l.preferredSize().x, 30.0f) << c.regular << " " << c.fallback;
        EXPECT_EQ(l.missingGlyphs(), c.missing) << c.regular << " " << c.fallback;
        EXPECT_EQ(s.ui().drawList().quads.size(), 8u);  // a glyph or a box for each letter
        EXPECT_EQ(log.count(c.logged), 1u) << c.logged;
    }
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // In the broken cases each bad byte becomes one U+FFFD and decoding resumes at the next byte.
    // The three bytes of the surrogate therefore give three replacements, and the x after them
    // survives.
    const Case cases[] = {
        {"aı", U"aı"},
        {"İş日", U"İş日"},
        {"😀", U"😀"},
        {"a\xC4", U"a\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong
        {"\xED\xA0\x80x", U"\uFFFD\uFFFD\uFFFDx"},  // a surrogate
        {"\xFFok", U"\uFFFDok"},
    };
    // Shared by all cases, so decodeUtf8 has to replace the earlier contents: appending would
    // leave the first case's characters in front of the second's.
    std::vector<char32_t> out;
    for (const Case& c : cases) {
        decodeUtf8(c.text, out);
        EXPECT_EQ(std::u32string(out.begin(), out.end()), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace vx
