#pragma once

#include <string>

namespace vx {

// What the local network's card shows: the game's own advertisement, in the player's language.
struct HouseAd {
    std::string heading;                  // large, at the top
    std::string text;                     // under it, wrapped
    std::string close = "Close";          // the close button's caption
    std::string label = "Advertisement";  // the small caption before the network's name
    std::string picture = {};             // a sprite of the atlas under the text; empty: none
};

}  // namespace vx
