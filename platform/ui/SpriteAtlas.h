#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace vx {

// A named picture for sprite widgets: a rectangle of a texture.
struct SpriteInfo {
    TexturePtr texture;
    Vec2 uvMin{0.0f}, uvMax{1.0f};  // top-left and bottom-right texture coordinates
    Vec2 size{0.0f};                // pixels
    Vec4 border{0.0f};              // left, bottom, right, top pixels kept unscaled when sliced; 0: not sliced
    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

// The sprites widgets ask for by name: registered from images (flags, screen art) or as rectangles
// of a shared texture. It starts with a few generated sprites for the screens (all white, to be
// tinted): "ui_white", "ui_panel", "ui_button", "ui_pill", "ui_circle", "ui_ring", "ui_arrow_left",
// "ui_arrow_right", "ui_arrow_down", "ui_check".
class SpriteAtlas : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Sprites;

    // Asked for a name not registered yet; registers it (true) or not.
    using Loader = std::function<bool(SpriteAtlas&, const std::string& name)>;

    explicit SpriteAtlas(Runtime&);

    // A sprite of its own texture. Registering a name again replaces it.
    const SpriteInfo& add(const std::string& name, Image image, Vec4 border = Vec4(0.0f));
    // The same with its pixels made when the sprite is first drawn (never, headless); make must give
    // a picture of width x height pixels.
    const SpriteInfo& add(const std::string& name, int width, int height, std::function<Image()> make,
                          Vec4 border = Vec4(0.0f));
    // A rectangle of a texture, in pixels from its top-left corner.
    const SpriteInfo& add(const std::string& name, TexturePtr texture, Rect pixels, Vec4 border = Vec4(0.0f));

    // Null when unknown after asking the loader; each unknown name is logged once.
    const SpriteInfo* find(const std::string& name);
    bool contains(const std::string& name) const { return _sprites.count(name) != 0; }
    void setLoader(Loader loader) { _loader = std::move(loader); }
    // Changes whenever a sprite is added or replaced, so widgets can keep what they looked up.
    std::uint64_t generation() const { return _generation; }

    const TexturePtr& whiteTexture() const { return _white; }

private:
    std::unordered_map<std::string, SpriteInfo> _sprites;  // node-based: entries keep their address
    std::unordered_set<std::string> _reportedMissing;
    Loader _loader;
    std::uint64_t _generation = 1;
    TexturePtr _white;
};

}  // namespace vx
