#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace vx {
class SpriteAtlas;
struct SpriteInfo;
}  // namespace vx

namespace content {

// Registers a picture as a sprite drawn from the top-left corner of a power-of-two texture
// (vx::padToPowerOfTwo): the same look, and fewer shaders for a software GL driver to build.
const vx::SpriteInfo& addSprite(vx::SpriteAtlas& atlas, const std::string& name, vx::Image image,
                                vx::Vec4 border = vx::Vec4(0.0f));
// The same for a picture of the art cache, taken under key. When the cache keeps its pictures on
// disk the texture lets its pixels go once uploaded, and reads them back should the GPU copy be
// freed (the sprite atlas outlives every scene, and the menu's stadium is not drawn in a duel).
const vx::SpriteInfo& addCachedSprite(vx::SpriteAtlas& atlas, const std::string& name, const std::string& key,
                                      std::function<vx::Image()> make, vx::Vec4 border = vx::Vec4(0.0f));

// Lets the sprite atlas make the menu's pictures the first time a widget draws them: the flags,
// the stadium, cards, round buttons, the switch parts and the lettered artwork in each language
// ("menu_", "start_", "loading_" and "settings_" + language + "@sprite"). A headless run never
// draws, so it never pays for them. Safe to call again.
void installMenuSprites();

// Starts drawing the title screen's pictures for a language ("English") on the art cache's
// workers, so the menu finds them made; a window's start calls it, a headless run never does.
void prefetchMenuSprites(const std::string& language);
// The same for other screens' pictures by sprite name (the team choice's flags and cards).
void prefetchMenuSprites(const std::vector<std::string>& names);
// The sprite when it can be had without waiting: registered already, or its picture made ahead
// and done; else null (and nothing is made).
const vx::SpriteInfo* menuSpriteIfReady(vx::SpriteAtlas& atlas, const std::string& name);

}  // namespace content
