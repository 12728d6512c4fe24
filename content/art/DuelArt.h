#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace vx {
class SpriteAtlas;
}

namespace vx::art {

// A football seen head-on, white panels and dark patches, for the turn markers: tinted by the
// widget colour, the white panels take the tint and the patches stay dark.
Image makeTurnBall(int diameter);

// Height over width of the tutorial picture, and where its ball's centre sits, up from its bottom.
inline constexpr float kTutorialAspect = 0.75f;
inline constexpr float kTutorialBallFromBottom = 0.3f;
inline constexpr float kTutorialBarAboveBall = 0.65f;  // the drawn crossbar over the drawn ball, of the height

// The tutorial picture, wordless so it reads in every language: a finger swipes up from the ball
// toward the goal, and the ball's path bends where the finger then drags sideways.
Image makeTutorialArt(int width, int height);
// The cue after a swipe let go short of the goal: a bold arrow pointing up, the way to the goal.
Image makeSwipeCueArt(int width, int height);

// Registers the duel screen's pictures ("duel_ball", "duel_tutorial") and every team's flag under
// its sprite name; names already there are kept.
void addDuelSprites(SpriteAtlas& atlas);

// The pictures a duel draws that take a while to make (the stadium's and ball's textures, the goal
// icon, the duel screen's sprites), each under its name in the art cache: prefetchDuelArt() has the
// art workers draw them, or read them from the cache, while the menu shows, so the duel's first
// frames do not stop for them; the tutorial's picture only when asked for.
void prefetchDuelArt(bool tutorial);
// The maker for the duel texture called `name` ("Ball", "Grass", "Goal Icon", ...): the picture
// drawn ahead, else the cache file's, else drawn then. Throws std::invalid_argument for a name that
// is not one of the duel's.
std::function<Image()> duelTexture(std::string_view name);

// The texture of the duel picture `name` for a duel being built, its pixels made when first drawn
// (repeat: tiled, else clamped). The one made by makeDuelTexturesAhead(), if any, so it may be on
// the GPU already; else a new one.
TexturePtr duelTextureOf(std::string_view name, bool repeat);
// The textures of the duel's scene, made now for the next duel built to take: a window hands them
// to the GPU while the pre-match card shows. The same ones until a duel takes them.
const std::vector<TexturePtr>& makeDuelTexturesAhead();

}  // namespace vx::art
