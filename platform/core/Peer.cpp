#include "platform/core/Peer.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace vx::detail {

void missingPeer(std::string_view className) {
    // The last line before the stop reaches the terminal even in a quiet run.
    Log::setQuiet(false);
    Log::error("Missing peer: the code here needs a live " + std::string(className) + " and the scene has none");
    std::abort();
}

}  // namespace vx::detail
