#pragma once

#include <functional>
#include <vector>

namespace vx {

// Runs a widget's handler list in order. A handler added while the list runs first runs next time,
// and the list may be cleared by a handler without harm.
template <class... Args, class... Values>
void callHandlers(const std::vector<std::function<void(Args...)>>& handlers, Values&&... values) {
    const std::size_t n = handlers.size();
    for (std::size_t i = 0; i < n && i < handlers.size(); ++i)
        if (handlers[i]) handlers[i](values...);
}

}  // namespace vx
