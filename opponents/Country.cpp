/*
 * Maps a kit value to the text used in texture paths by plain table lookup; a value outside the
 * table gives "None".
 */
#include "opponents/Country.h"

#include <array>

namespace {
// The order must match the enum, because the value is the index: Spain is 4.
constexpr std::array<std::string_view, kCountryCount> kNames = {
    "Brazil",   "Croatia",  "Mexico",      "Cameroon",  "Spain",    "Netherlands", "Chile",
    "Australia", "Colombia", "Greece",     "CoteDivoire", "Japan",  "Uruguay",     "CostaRica",
    "England",  "Italy",    "Switzerland", "Ecuador",   "France",   "Honduras",    "Argentina",
    "BosniaAndHerzegovina", "Iran", "Nigeria", "Germany", "Portugal", "Ghana",     "USA",
    "Belgium",  "Algeria",  "Russia",      "Korea",     "None",
};
}  // namespace

std::string_view countryName(Country country) {
    const auto i = static_cast<std::size_t>(country);
    return i < kNames.size() ? kNames[i] : std::string_view("None");
}
