#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace vx {
struct SceneLoad;
}

// The loading screen: dresses its artwork in the device language and loads the menu scene,
// logging the progress as it goes.
class LoadingScript : public vx::Component {
public:
    void start() override;
    // The finished load replaces this scene in the frame it is done, before the routine's next
    // look, so "Loading done" is written here as the screen goes.
    void onDestroy() override;

private:
    vx::Routine Load();

    std::shared_ptr<vx::SceneLoad> _load;  // the menu scene's load, once begun
};
