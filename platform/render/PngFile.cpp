/*
 * Encodes a picture to a temporary file and renames it over the target, so a file already there
 * stays intact if encoding fails.
 */
#include "platform/render/PngFile.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vx {

bool writePng(const Image& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    const std::string temporary = path + ".tmp";
    // Zeroed so a code left by an earlier call can't be reported as this failure's reason.
    errno = 0;
    if (stbi_write_png(temporary.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        // Copied at once, since the path and folder work below may change errno.
        const int saved = errno;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ec;
        error = "couldn't write " + temporary + ": " +
                (!folder.empty() && !std::filesystem::is_directory(folder, ec)
                     ? "its folder '" + folder.string() + "' does not exist"
                     : std::string(saved ? std::strerror(saved) : "the file cannot be opened"));
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // With ec passed, a failed clean-up doesn't throw and the caller still gets the message
        // below.
        std::filesystem::remove(temporary, ec);
        error = "couldn't move the picture to " + path;
        return false;
    }
    return true;
}

}  // namespace vx
