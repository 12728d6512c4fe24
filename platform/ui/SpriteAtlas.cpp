/*
 * Keeps sprites by name and hands out pointers to their entries. Both image forms of add() wrap
 * the pixels in a texture of their own and end in the form that takes a texture, which computes
 * the coordinates and raises the generation. find() looks in the map, then asks the loader, then
 * logs the name once and returns null.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/ui/UiArt.h"

namespace vx {

SpriteAtlas::SpriteAtlas(Runtime&) {
    Image white(4, 4);
    for (auto& b : white.rgba) b = 255;
    _white = add("ui_white", std::move(white)).texture;
    // Made when first drawn: a headless run never pays for them.
    add("ui_panel", 64, 64, [] { return uiRoundedRect(64, 64, 16.0f); }, Vec4(20.0f));
    add("ui_button", 64, 64, [] { return uiButton(64, 64, 18.0f); }, Vec4(22.0f));
    // A radius of 31.5 rounds the 64-pixel square into a circle, and borders of 32 meet in the
    // middle, so the stretched parts repeat its centre column and row.
    add("ui_pill", 64, 64, [] { return uiRoundedRect(64, 64, 31.5f); }, Vec4(32.0f));
    add("ui_circle", 128, 128, [] { return uiCircle(128); });
    add("ui_ring", 128, 128, [] { return uiRing(128, 12.0f); });
    add("ui_arrow_left", 64, 64, [] { return uiArrow(64, -1); });
    add("ui_arrow_right", 64, 64, [] { return uiArrow(64, 1); });
    add("ui_arrow_down", 64, 64, [] { return uiArrow(64, 0); });
    add("ui_check", 64, 64, [] { return uiCheck(64); });
}

const SpriteInfo& SpriteAtlas::add(const std::string& name, Image image, Vec4 border) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->repeat = false;
    texture->smooth = true;
    const Rect pixels{{0.0f, 0.0f}, {static_cast<float>(image.width), static_cast<float>(image.height)}};
    texture->image = std::move(image);
    return add(name, std::move(texture), pixels, border);
}

const SpriteInfo& SpriteAtlas::add(const std::string& name, int width, int height, std::function<Image()> make,
                                   Vec4 border) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->repeat = false;
    texture->smooth = true;
    // The size is set before any pixels exist, since the last add() divides by it for the texture
    // coordinates.
    texture->image.width = width;
    texture->image.height = height;
    texture->make = std::move(make);
    const Rect pixels{{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}};
    return add(name, std::move(texture), pixels, border);
}

const SpriteInfo& SpriteAtlas::add(const std::string& name, TexturePtr texture, Rect pixels, Vec4 border) {
    const Vec2 texSize(static_cast<float>(std::max(texture->image.width, 1)),
                       static_cast<float>(std::max(texture->image.height, 1)));
    // Replacing a sprite overwrites its entry in place, so pointers handed out earlier stay valid
    // and see the new picture.
    SpriteInfo& s = _sprites[name];
    s.texture = std::move(texture);
    s.uvMin = pixels.min / texSize;
    s.uvMax = pixels.max / texSize;
    s.size = pixels.size();
    s.border = border;
    _reportedMissing.erase(name);
    ++_generation;
    return s;
}

const SpriteInfo* SpriteAtlas::find(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return &it->second;
    // The map is searched again even after the loader returns true, so a loader that registered
    // something else still ends in null.
    if (_loader && _loader(*this, name))
        if (auto it = _sprites.find(name); it != _sprites.end()) return &it->second;
    if (_reportedMissing.insert(name).second) Log::warning("Sprite not found: " + name);
    return nullptr;
}

}  // namespace vx
