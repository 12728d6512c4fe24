#pragma once

#include <string>

namespace vx {

// Hands a picture the game saved in the page's file system to the player: the browser's share
// sheet where it can share files (a phone), else a download of the PNG.
struct WebShare {
    static void offerPicture(const std::string& path);
};

}  // namespace vx
