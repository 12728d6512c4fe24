/*
 * Looks up a named function and runs it on the component's own object.
 */
#include "platform/ui/UiAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vx {

void UiAnimator::addState(const std::string& name, State state) { _states[name] = std::move(state); }

void UiAnimator::play(const std::string& name) {
    const auto it = _states.find(name);
    if (it == _states.end()) {
        Log::warning("UiAnimator on \"" + gameObject().name() + "\" has no state \"" + name + "\"");
        return;
    }
    // Set before the call, so currentState() already gives the new name inside the state's
    // function.
    _current = name;
    it->second(gameObject());
}

}  // namespace vx
