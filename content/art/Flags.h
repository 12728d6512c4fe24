#pragma once

#include <string>

#include "platform/render/Image.h"

namespace vx::art {

inline constexpr int kFlagWidth = 96;  // pixels; every flag is drawn 3:2
inline constexpr int kFlagHeight = 64;

// The flag of team `teamIndex` (table order, 0..23); an empty image for any other index.
Image makeFlag(int teamIndex);

// The sprite name under which a team's flag is registered: "flag_" + its kit name,
// for example "flag_polska".
std::string flagSpriteName(int teamIndex);

}  // namespace vx::art
