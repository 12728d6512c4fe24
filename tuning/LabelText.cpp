#include "tuning/LabelText.h"

#include <cmath>
#include <cstdio>

namespace tuning {

namespace {

std::string fixed(float v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    std::string s = buf;
    // A value that rounds to zero shows no minus sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

std::string twoDigitsTwoDecimals(float v) {
    std::string s = fixed(v, 2);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    // Single characters put in front: GCC 12 warns (-Wrestrict) of a string literal put there.
    if (s.find('.') < 2) s.insert(s.begin(), '0');
    if (negative) s.insert(s.begin(), '-');
    return s;
}

std::string fourDecimals(float v) { return fixed(v, 4); }

std::string plainNumber(float v) {
    // %.7g is what std::to_chars gives at seven digits in general form, and every C++ library has it.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace tuning
