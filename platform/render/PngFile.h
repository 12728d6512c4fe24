#pragma once

#include <string>

#include "platform/render/Image.h"

namespace vx {

// Writes the image as a PNG. The file appears whole or not at all (written beside it, then renamed).
// On failure returns false and says why in error.
bool writePng(const Image& image, const std::string& path, std::string& error);

}  // namespace vx
