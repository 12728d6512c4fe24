#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace vx {

// Whether this build may start threads. The browser build has none: a page with threads needs
// cross-origin isolation headers from its server, which a plain static host does not send.
#ifdef VX_NO_THREADS
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

// Work made ahead of need: on a thread of its own where there are threads, else by whoever first
// waits for the result, on its own thread.
template <class F>
std::future<std::invoke_result_t<std::decay_t<F>>> runAhead(F&& work) {
    return std::async(kHaveThreads ? std::launch::async : std::launch::deferred, std::forward<F>(work));
}

}  // namespace vx
