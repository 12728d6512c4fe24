#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

// Numbers read from text the player or a file gave (flags, scripts, recordings): the whole text
// must be the number, and a real number must be finite.

template <class T>
bool parseWhole(const std::string& s, T& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

template <class T>
bool parseFinite(const std::string& s, T& out) {
    try {
        std::size_t used = 0;
        if constexpr (sizeof(T) == sizeof(float))
            out = std::stof(s, &used);
        else
            out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
