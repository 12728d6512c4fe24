/*
 * Writes the four-channel pixels to a temporary file beside the target and renames it into place,
 * so a failed write leaves an earlier picture untouched.
 */
#include "platform/render/PngFile.h"

#include <stb/stb_image_write.h>

#include <filesystem>

namespace vx {

bool writePng(const Image& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    const std::string temporary = path + ".tmp";
    if (stbi_write_png(temporary.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        error = "couldn't write " + temporary;
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The rename has already failed by now, so reusing ec loses nothing the message needs.
        std::filesystem::remove(temporary, ec);
        error = "couldn't move the picture to " + path;
        return false;
    }
    return true;
}

}  // namespace vx
