#pragma once

#include <map>
#include <string>
#include <utility>

namespace vx {

// A folder of the page's file system kept in the browser's IndexedDB, so the settings and the best
// score outlive a reload. Reading it back takes a moment after the page starts (IndexedDB answers
// later), so the game starts once ready() says so.
class WebStorage {
public:
    // Mounts IndexedDB at folder and starts reading back what an earlier visit kept there. The
    // folder is written back as well when the page is hidden or left.
    void open(const std::string& folder);
    bool ready() const;
    // Writes the folder back when one of its files changed since the last look (at most every
    // kLookSeconds); cheap enough for every frame.
    void keep();

private:
    using Signature = std::map<std::string, std::pair<long long, long long>>;  // file: size, change time
    static constexpr double kLookSeconds = 0.25;

    Signature look() const;

    std::string _folder;
    Signature _written;
    double _lastLook = 0.0;  // milliseconds of the page clock
};

}  // namespace vx
