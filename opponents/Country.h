#pragma once

#include <string_view>

// Kit names. A value's name is part of a kit texture's path ("Uniform/UniformFootball_Spain").
enum class Country {
    Brazil,
    Croatia,
    Mexico,
    Cameroon,
    Spain,
    Netherlands,
    Chile,
    Australia,
    Colombia,
    Greece,
    CoteDivoire,
    Japan,
    Uruguay,
    CostaRica,
    England,
    Italy,
    Switzerland,
    Ecuador,
    France,
    Honduras,
    Argentina,
    BosniaAndHerzegovina,
    Iran,
    Nigeria,
    Germany,
    Portugal,
    Ghana,
    USA,
    Belgium,
    Algeria,
    Russia,
    Korea,
    None,
};

inline constexpr int kCountryCount = 33;  // the 32 kits and None

// The value's name as written above ("CoteDivoire", "USA", "None").
std::string_view countryName(Country country);
