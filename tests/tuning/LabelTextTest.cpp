/*
 * Pins down the number formats of the tuning readouts with tables of inputs and expected texts.
 */
#include <gtest/gtest.h>

#include "tuning/LabelText.h"

namespace {

// The minus sign does not count as a digit, so -5 becomes "-05.00". A value that rounds to zero
// loses its sign.
TEST(LabelTextTest, TwoIntegerDigitsAndTwoDecimals) {
    const struct {
        float v;
        const char* text;
    } rows[] = {{23.0f, "23.00"},   {16.5f, "16.50"},     {5.0f, "05.00"},    {0.0f, "00.00"},   {-5.0f, "-05.00"},
                {-15.0f, "-15.00"}, {123.456f, "123.46"}, {-0.001f, "00.00"}, {24.999f, "25.00"}};
    for (const auto& r : rows) EXPECT_EQ(tuning::twoDigitsTwoDecimals(r.v), r.text) << r.v;
}

TEST(LabelTextTest, FourDecimalsAndPlainNumbers) {
    EXPECT_EQ(tuning::fourDecimals(-1.25f), "-1.2500");
    EXPECT_EQ(tuning::fourDecimals(0.0f), "0.0000");
    EXPECT_EQ(tuning::fourDecimals(-0.00001f), "0.0000");
    EXPECT_EQ(tuning::plainNumber(9.0f), "9");
    EXPECT_EQ(tuning::plainNumber(2.5f), "2.5");
}

}  // namespace
