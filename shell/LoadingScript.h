#pragma once

#include "platform/core/Component.h"

// The loading screen: dresses its artwork in the device language and loads the menu scene,
// logging the progress as it goes.
class LoadingScript : public vx::Component {
public:
    void start() override;

private:
    vx::Routine Load();
};
