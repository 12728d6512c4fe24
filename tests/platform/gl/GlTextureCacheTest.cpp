#include "platform/gl/GlTextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/GlWindow.h"
#include "platform/render/Texture.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

// Noise over a gradient, so every channel meets every kind of neighbour, alpha included.
Image varied(int w, int h, unsigned seed) {
    Image image(w, h);
    for (std::uint8_t& b : image.rgba) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(w - 1, 1));
            p[1] = static_cast<std::uint8_t>((p[1] + y * 4) & 0xFF);
        }
    return image;
}

// Level `level` of GL texture id, w x h pixels, as the driver holds it.
std::vector<std::uint8_t> readLevel(GLuint id, int level, int w, int h) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, level);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE))
        << "level " << level;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

// A picture whose every pixel is one colour.
Image plain(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = 255;
    }
    return image;
}

}  // namespace

// The mip levels made on the CPU against the driver's own glGenerateMipmap, level by level, for
// whole powers of two and odd sizes: under Mesa's software driver they are the same bytes. And the
// cache counts every level it holds.
class GlTextureCacheTest : public testing::TestWithParam<bool> {};

TEST_P(GlTextureCacheTest, MipLevelsMatchTheDriversOwn) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(64, 64, 0, GetParam()), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;

    const struct {
        int w, h;
    } sizes[] = {{64, 64}, {256, 32}, {96, 64}, {5, 3}, {1, 7}, {37, 100}, {860, 360}, {3, 3}, {2, 1}};
    GlTextureCache cache;
    std::vector<Texture> textures(std::size(sizes));
    std::size_t expectedBytes = 0;
    for (std::size_t t = 0; t < std::size(sizes); ++t) {
        const auto [w, h] = sizes[t];
        Texture& texture = textures[t];
        texture.image = varied(w, h, static_cast<unsigned>(t) + 1);
        texture.repeat = false;
        const GLuint ours = cache.get(&texture);

        GLuint driver = 0;
        glGenTextures(1, &driver);
        glBindTexture(GL_TEXTURE_2D, driver);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.image.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        for (int level = 0, lw = w, lh = h;; ++level, lw = std::max(lw / 2, 1), lh = std::max(lh / 2, 1)) {
            const std::vector<std::uint8_t> mine = readLevel(ours, level, lw, lh);
            const std::vector<std::uint8_t> theirs = readLevel(driver, level, lw, lh);
            int most = 0;
            for (std::size_t i = 0; i < mine.size(); ++i) most = std::max(most, std::abs(mine[i] - theirs[i]));
            EXPECT_EQ(most, 0) << name << " level " << level << " (" << lw << "x" << lh << ")";
            expectedBytes += mine.size();
            if (lw == 1 && lh == 1) break;
        }
        glDeleteTextures(1, &driver);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
    }
    EXPECT_EQ(cache.bytes(), expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(EsAndCore, GlTextureCacheTest, testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Es") : std::string("Core"); });

// After a new scene's first frame the copies that frame did not use go at once; what it drew stays,
// and a texture freed so comes back whole when it is drawn again.
TEST(GlTextureCacheMemoryTest, TheFirstFrameOfASceneKeepsOnlyWhatItDrew) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(64, 64), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlTextureCache cache;
    Texture oldScene, newScene;
    oldScene.image = plain(32, 32, 200, 10, 10);
    newScene.image = plain(16, 16, 10, 200, 10);
    oldScene.smooth = newScene.smooth = false;
    cache.get(&oldScene);
    cache.get(&newScene);
    cache.endFrame();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), (32u * 32u + 16u * 16u) * 4u);

    cache.get(&newScene);  // the new scene's first frame draws only its own
    cache.endFrame();
    cache.freeUnusedInLastFrame();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 16u * 16u * 4u);

    const GLuint again = cache.get(&oldScene);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(readLevel(again, 0, 32, 32), oldScene.image.rgba);
}

// A texture that may let its pixels go holds none once uploaded, is not made again while its GPU
// copy stands, and is made again, whole, when it is drawn after that copy was freed. One that may
// not keeps its pixels and is made once.
TEST(GlTextureCacheMemoryTest, PixelsLetGoAfterTheUploadAreMadeAgainWhenTheCopyWasFreed) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(64, 64), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "lets its pixels go" : "keeps its pixels");
        GlTextureCache cache;
        Texture other;
        other.image = plain(4, 4, 0, 0, 0);
        const Image picture = plain(8, 8, 30, 60, 220);
        int made = 0;
        Texture texture;
        texture.image.width = texture.image.height = 8;
        texture.make = [&] {
            ++made;
            return picture;
        };
        texture.dropPixelsAfterUpload = drop;
        texture.smooth = false;

        const GLuint first = cache.get(&texture);
        EXPECT_EQ(texture.image.rgba.empty(), drop);
        EXPECT_EQ(texture.pixelsLetGo(), drop);
        EXPECT_EQ(texture.image.width, 8) << "the size stays known";
        EXPECT_EQ(readLevel(first, 0, 8, 8), picture.rgba);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(cache.get(&texture), first);
            cache.endFrame();
        }
        EXPECT_EQ(made, 1) << "made again while its copy stood";

        cache.get(&other);  // a new scene's first frame, without it
        cache.endFrame();
        cache.freeUnusedInLastFrame();
        ASSERT_EQ(cache.size(), 1u);
        const GLuint again = cache.get(&texture);
        EXPECT_EQ(made, drop ? 2 : 1);
        EXPECT_EQ(readLevel(again, 0, 8, 8), picture.rgba);
        EXPECT_EQ(texture.image.rgba.empty(), drop);
    }
}
