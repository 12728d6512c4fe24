#pragma once

#include "platform/core/Math.h"

namespace vx {
class Component;
class Sprite;
}  // namespace vx

// Tweens a popup backdrop's colour to the target over 0.2 s; ends with the owner or the sprite.
void fadeSprite(vx::Component& owner, vx::Sprite& sprite, const vx::Vec4& to);
