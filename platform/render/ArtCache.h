#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/Image.h"

namespace vx {

// The pictures the game draws for itself, kept between runs and made ahead of need, so a window
// does not wait for its art.
//
// On disk: one file a picture in a folder of the game's own (the app passes its folder in the
// user's cache, one a version of the game). A file's header holds its key, its size, the build
// that drew it and a checksum of the pixels; a missing, damaged, truncated or foreign file is
// drawn again and written anew, to a temporary file renamed over the old one, so no reader sees
// half a file. A folder that cannot be made or written means no disk cache, said once in the log.
//
// Ahead of need: prefetch() starts a picture on a worker thread (from the disk when it is there);
// take() waits for it. A key names one picture: whatever draws it must draw the same pixels for the
// same key within one build.
class ArtCache {
public:
    // Keeps pictures under folder from now on; build tells one build of the game from another.
    static void open(const std::string& folder, const std::string& build);
    // Waits for the workers and forgets the folder and every prefetched picture.
    static void close();
    static bool isOpen();

    // Starts making the picture on a worker thread unless it is already on its way.
    static void prefetch(const std::string& key, std::function<Image()> make);
    // A prefetched picture that take() would hand over without waiting; false for one still being
    // made, one never prefetched and in a build without threads (where nothing is made ahead).
    static bool ready(const std::string& key);
    // A prefetched picture not taken yet, made or still being made.
    static bool pending(const std::string& key);
    // The picture: the prefetched one (waiting for it), else the file's, else made now (and kept
    // on disk when the cache is open).
    static Image take(const std::string& key, const std::function<Image()>& make);

    // The file that holds a key's picture; empty when the cache is not open.
    static std::string pathFor(const std::string& key);
};

}  // namespace vx
