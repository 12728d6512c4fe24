/*
 * Works out each folder from the environment, and the program's own folder from /proc/self/exe.
 * The program and cache folders are set before the override is looked at, so a --data-dir moves
 * data, state and pictures but leaves the cache where it is.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace {
std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the fallback applies.
    return v && *v ? std::string(v) : fallback;
}
}  // namespace

Paths Paths::resolve(const std::string& dataDirOverride) {
    Paths p;
    std::error_code ec;
    p.program = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    // The cache folder's base must be absolute, as the XDG rules say; a relative one is ignored.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* homeDir = std::getenv("HOME");
    // XDG_CACHE_HOME=art with HOME=/home/u gives /home/u/.cache; with neither absolute, the base
    // and p.cache stay empty.
    const std::string cacheBase = cacheHome && cacheHome[0] == '/' ? std::string(cacheHome)
                                  : homeDir && homeDir[0] == '/' ? std::string(homeDir) + "/.cache"
                                                                 : std::string();
    if (!cacheBase.empty()) p.cache = cacheBase + "/valdorix/" VX_VERSION;
    if (!dataDirOverride.empty()) {
        p.data = p.state = p.pictures = dataDirOverride;
        return p;
    }
    const std::string home = envOr("HOME", std::filesystem::temp_directory_path().string());
    p.data = envOr("XDG_DATA_HOME", home + "/.local/share") + "/valdorix";
    p.state = envOr("XDG_STATE_HOME", home + "/.local/state") + "/valdorix";
    p.pictures = envOr("XDG_PICTURES_DIR", home + "/Pictures") + "/valdorix";
    return p;
}
