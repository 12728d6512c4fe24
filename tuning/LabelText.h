#pragma once

#include <string>

// Numbers as the tuning panels show them.
namespace tuning {

// At least two integer digits and two decimals: 5 -> "05.00", 23.25 -> "23.25", -5 -> "-05.00".
std::string twoDigitsTwoDecimals(float v);
// Four decimals: -1.25 -> "-1.2500".
std::string fourDecimals(float v);
// The usual text of a number, no padding: 9 -> "9", 2.5 -> "2.5".
std::string plainNumber(float v);

}  // namespace tuning
