#pragma once

#include "platform/render/Image.h"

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

// The tutorial picture, wordless so it reads in every language: a finger swipes up from the ball
// toward the goal, and the ball's path bends where the finger then drags sideways.
Image makeTutorialArt(int width, int height);

// Registers the duel screen's pictures ("duel_ball", "duel_tutorial") and every team's flag under
// its sprite name; names already there are kept.
void addDuelSprites(SpriteAtlas& atlas);

}  // namespace vx::art
