#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// Every clip of the game by its name under "Sound/" ("shoot", "crowd", "BG_Football_Menu"...),
// generated anew on each call; null for a name with no clip. The resource cache keeps one of each.
AudioClipPtr makeSound(std::string_view name);

// The names makeSound() knows.
std::vector<std::string> soundNames();

}  // namespace vx::sound
