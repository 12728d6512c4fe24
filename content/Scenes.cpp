#include "content/Scenes.h"

#include "platform/core/Runtime.h"

namespace content {

void registerScenes() {
    // An empty scene: the runtime's own smoke test, and a blank stage for tools.
    vx::Runtime::registerScene("Empty", [] {});
}

std::string firstScene() { return "Empty"; }

}  // namespace content
