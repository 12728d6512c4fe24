#pragma once

#include <string>

#include "platform/core/Component.h"

// A button handler that loads the scene whose name the button passes.
class LoadScene : public vx::Component {
public:
    void LoadSceneName(const std::string& sceneName);
};
