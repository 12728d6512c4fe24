#include "platform/gl/GlUploadAhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/DrawSystem.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

TexturePtr texture(int size) {
    auto t = std::make_shared<Texture>();
    t->name = "ahead" + std::to_string(size);
    t->image = Image(size, size);
    return t;
}

}  // namespace

TEST(GlUploadAheadTest, TexturesAskedAheadGoUpInLaterFramesAndStayUpWhileOnTheList) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(32, 32), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(32, 32);
    DrawSystem& draw = rt.system<DrawSystem>();
    draw.setDraw([&] {
        GlUploadAhead::run(renderer.textures(), draw.texturesAhead());
        renderer.render(32, 32, nullptr);
    });
    rt.tick(0.016f);
    const std::size_t before = renderer.textures().size();
    const std::vector<TexturePtr> ahead = {texture(4), texture(8), texture(16)};
    for (const TexturePtr& t : ahead) draw.uploadAhead(t);
    draw.uploadAhead(ahead.front());  // asked again: still one on the list
    EXPECT_EQ(draw.texturesAhead(), ahead);
    // At least one a frame, so all three are up within three frames.
    for (int i = 0; i < 3; ++i) rt.tick(0.016f);
    EXPECT_EQ(renderer.textures().size(), before + ahead.size());

    // Nothing draws them, yet they stay up while the list holds them, longer than an unused copy
    // is kept otherwise (two seconds of frames).
    for (std::uint64_t i = 0; i + 4 < DrawSystem::kAheadFrames; ++i) rt.tick(0.016f);
    EXPECT_EQ(draw.texturesAhead().size(), ahead.size());
    EXPECT_EQ(renderer.textures().size(), before + ahead.size());
    draw.uploadAhead(ahead.back());  // asked again: kept on for another while
    for (int i = 0; i < 10; ++i) rt.tick(0.016f);
    EXPECT_EQ(draw.texturesAhead(), std::vector<TexturePtr>{ahead.back()});

    // Off the list and unused, their copies go as any other's.
    for (std::uint64_t i = 0; i < DrawSystem::kAheadFrames + 200; ++i) rt.tick(0.016f);
    EXPECT_TRUE(draw.texturesAhead().empty());
    EXPECT_EQ(renderer.textures().size(), before);
}
