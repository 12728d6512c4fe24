#pragma once

#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace vx::art {

// Kit textures are a 128 x 128 atlas for the simple player figure: rows 0-63 the shirt (main
// colour, the team's pattern, collar and side trim), rows 64-95 the shorts, rows 96-127 the socks.
inline constexpr int kKitSize = 128;
inline constexpr int kKitShirtRows = 64;
inline constexpr int kKitShortsRows = 32;

// The kit registered under `kitName` (a team's kit name such as "polska", or a kit country name
// such as "Brazil"); an empty image for a name without a kit.
Image makeKit(const std::string& kitName);

// Whether makeKit(kitName) gives a kit, without drawing it.
bool hasKit(const std::string& kitName);

// Every name makeKit() knows, in table order.
std::vector<std::string> kitNames();

}  // namespace vx::art
