#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace vx {

// Plays named states of a 2D screen's animation, as a keyframed state machine would for a panel
// that only needs a few moves: each state starts the tweens of its move on the animated object.
class UiAnimator : public Component {
public:
    using State = std::function<void(GameObject&)>;

    void addState(const std::string& name, State state);
    // Starts the state's move on this object; an unknown state is logged and nothing changes.
    void play(const std::string& name);
    const std::string& currentState() const { return _current; }

private:
    std::map<std::string, State> _states;
    std::string _current;
};

}  // namespace vx
