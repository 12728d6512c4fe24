#pragma once

#include <string_view>

namespace vx {

namespace detail {

// Logs which peer is missing and stops the game; never returns.
[[noreturn]] void missingPeer(std::string_view className);

// The name of T as the compiler spells it, with no run-time type information.
template <class T>
constexpr std::string_view typeName() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;  // "... [with T = Shoot; ...]" or "... [T = Shoot]"
    constexpr std::size_t from = pretty.find("T = ") + 4;
    constexpr std::size_t to = pretty.find_first_of(";]", from);
    return pretty.substr(from, to - from);
}

}  // namespace detail

// The live instance of a peer component, kept in its static `share` (`shareAI` on the computer
// shooter), for code that counts on it being in the scene. A missing peer stops the game with its
// class name in the log, in release builds too: carrying on would only dereference null later and
// somewhere less telling. Where a scene may lack the peer, test `T::share` itself instead.
template <class T>
T& peer() {
    T* live = nullptr;
    if constexpr (requires { T::shareAI; })
        live = T::shareAI;
    else
        live = T::share;
    if (!live) detail::missingPeer(detail::typeName<T>());
    return *live;
}

}  // namespace vx
