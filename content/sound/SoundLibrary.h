#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// No single clip peaks above this, so several at once keep clear of full scale.
inline constexpr float kMaxClipPeak = 0.5f;

// Every clip of the game by its name under "Sound/" ("shoot", "crowd", "BG_Football_Menu"...),
// generated anew on each call at its level in the mix; null for a name with no clip. The resource
// cache keeps one of each.
AudioClipPtr makeSound(std::string_view name);

// The same clip's name, rate, channels and length, without its samples: for a run with no device
// that could play it. Null for a name with no clip.
AudioClipPtr makeUnheardSound(std::string_view name);

// The clip's level in the mix, LUFS over its loudest 400 ms; 0 for a name with no clip.
float mixLoudness(std::string_view name);

// The names makeSound() knows.
std::vector<std::string> soundNames();

}  // namespace vx::sound
