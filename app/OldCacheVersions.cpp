#include "app/OldCacheVersions.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

int removeOldCacheVersions(const std::string& folder) {
    if (folder.empty()) return 0;
    const fs::path own = fs::path(folder).lexically_normal();
    const fs::path game = own.parent_path();  // $XDG_CACHE_HOME/valdorix
    std::error_code ec;
    // The game's folder itself must be a real folder: a link could point anywhere.
    if (game.empty() || !fs::is_directory(fs::symlink_status(game, ec))) return 0;
    int removed = 0;
    std::string failed;
    fs::directory_iterator it(game, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (name == own.filename().string() || name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        std::error_code entryError;
        if (!fs::is_directory(it->symlink_status(entryError))) continue;  // a file or a link: not a version's
        // remove_all takes links inside as links, never what they point at.
        fs::remove_all(path, entryError);
        if (entryError) {
            if (failed.empty()) failed = path.string();
        } else {
            ++removed;
        }
    }
    if (ec && failed.empty()) failed = game.string();
    if (!failed.empty()) vx::Log::info("Old art cache not removed: " + failed + " cannot be emptied");
    return removed;
}
