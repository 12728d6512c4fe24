#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gl/GlTextureCache.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/Texture.h"

using namespace vx;

namespace {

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

// What the GPU holds at level 0 of texture id, read back through a framebuffer (ES has no
// glGetTexImage).
std::vector<std::uint8_t> readBack(GLuint id, int width, int height) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

std::unique_ptr<GlWindow> openHidden(std::string& error) {
    GlWindowOptions options;
    options.width = 64;
    options.height = 64;
    options.hidden = true;
    options.samples = 0;
    options.vsync = false;
    return GlWindow::open(options, error);
}

}  // namespace

// After a new scene's first frame the copies that frame did not use go at once; what it drew stays,
// and a texture freed so comes back whole when it is drawn again.
TEST(GlTextureCacheTest, TheFirstFrameOfASceneKeepsOnlyWhatItDrew) {
    std::string error;
    auto window = openHidden(error);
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
    EXPECT_EQ(readBack(again, 32, 32), oldScene.image.rgba);
}

// A texture that may let its pixels go holds none once uploaded, is not made again while its GPU
// copy stands, and is made again, whole, when it is drawn after that copy was freed. One that may
// not keeps its pixels and is made once.
TEST(GlTextureCacheTest, PixelsLetGoAfterTheUploadAreMadeAgainWhenTheCopyWasFreed) {
    std::string error;
    auto window = openHidden(error);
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
        EXPECT_EQ(texture.image.width, 8) << "the size stays known";
        EXPECT_EQ(readBack(first, 8, 8), picture.rgba);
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
        EXPECT_EQ(readBack(again, 8, 8), picture.rgba);
        EXPECT_EQ(texture.image.rgba.empty(), drop);
    }
}
