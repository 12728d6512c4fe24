#pragma once

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "tournament/MainManager.h"

namespace vx {
class Label;
}

namespace content {

// The pre-match card's heading: the caption of the stage being played ("GROUP F", "ROUND OF 16",
// "FINAL MATCH"), read from that stage's screen, which the tournament has already lettered in the
// device's language.
class StageCaption : public vx::Component {
public:
    vx::Label* target = nullptr;
    std::vector<std::pair<MainManager::GameState, const vx::Label*>> stages;  // caption by state

    void onEnable() override { copy(); }
    void update() override { copy(); }

private:
    void copy();
};

}  // namespace content
