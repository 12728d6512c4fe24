#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"

namespace vx {
namespace {

// A small atlas (64 texels wide, 32 high, at most 64) filled with 20-pixel letters.
TEST(GlyphAtlasTest, GrowsBetweenFramesThenStartsOverWhenFull) {
    Font font;
    ASSERT_TRUE(font.load(FontLibrary::kRegularFile));
    GlyphAtlas atlas(64, 32, 64);
    const std::uint64_t v0 = atlas.texture()->version;
    auto bake = [&](char c) { return atlas.glyph(font, 0, font.glyphIndex(static_cast<char32_t>(c)), 20); };

    const GlyphAtlas::Glyph* a = bake('A');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->width, 5);
    EXPECT_GT(atlas.texture()->version, v0);  // new pixels, a new upload
    EXPECT_EQ(bake('A'), a);                  // baked once

    // The texture keeps its size within a frame: what does not fit waits.
    int baked = 0;
    for (char c = 'B'; c <= 'Z' && bake(c); ++c) ++baked;
    EXPECT_TRUE(atlas.overflowed());
    EXPECT_EQ(atlas.texture()->image.height, 32);
    atlas.beginFrame();
    EXPECT_EQ(atlas.texture()->image.height, 64);
    EXPECT_EQ(bake('A'), a);  // kept across the growth
    for (char c = 'a'; c <= 'z' && bake(c); ++c) ++baked;
    EXPECT_TRUE(atlas.overflowed());
    atlas.beginFrame();  // at the limit: every glyph is dropped
    EXPECT_EQ(atlas.resets(), 1);
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_NE(bake('A'), nullptr);
}

// More glyphs than the table's first room: it grows and every glyph is still found once.
// Spaces take no texels, so any number of them fit.
TEST(GlyphAtlasTest, KeepsEveryGlyphPastItsFirstRoom) {
    Font font;
    ASSERT_TRUE(font.load(FontLibrary::kRegularFile));
    GlyphAtlas atlas(64, 32, 64);
    const int space = font.glyphIndex(U' ');
    const int n = static_cast<int>(GlyphAtlas::kRoom) + 100;
    for (int slot = 0; slot < n; ++slot) ASSERT_NE(atlas.glyph(font, slot, space, 1 + slot % 7), nullptr);
    EXPECT_EQ(atlas.glyphCount(), static_cast<std::size_t>(n));
    for (int slot = 0; slot < n; ++slot) atlas.glyph(font, slot, space, 1 + slot % 7);
    EXPECT_EQ(atlas.glyphCount(), static_cast<std::size_t>(n));  // none baked twice
    EXPECT_FALSE(atlas.overflowed());
}

TEST(GlyphAtlasTest, BakeSizesAreFewAndNeverSmallerThanAsked) {
    int last = 0, distinct = 0;
    for (float px = 1.0f; px <= 160.0f; px += 0.25f) {
        const int b = FontLibrary::bakeSize(px);
        EXPECT_GE(static_cast<float>(b), px - 0.05f) << px;
        EXPECT_LE(static_cast<float>(b), px * 1.1f + 1.0f) << px;
        if (b != last) ++distinct;
        last = b;
    }
    EXPECT_LT(distinct, 50);
}

}  // namespace
}  // namespace vx
