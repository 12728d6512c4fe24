/*
 * Checks the random stream in three ways: exact values for fixed seeds, the limits of each range,
 * and the mean and spread over many draws. Every stream here has a fixed seed, so a run repeats
 * exactly and the statistical checks can't fail by chance from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/RandomStream.h"

using namespace vx;

// Pinned draws: a build whose standard library or compiler turns a seed into other numbers fails
// here, before a bot plays another game in it.
TEST(RandomStreamTest, AFixedSeedGivesTheSameDrawsInEveryBuild) {
    RandomStream engine(5489);  // the engine's own check: its 10000th output from the default seed
    // Discards 9,999 outputs, so the next one is the 10,000th.
    for (int i = 1; i < 10000; ++i) engine.bits();
    EXPECT_EQ(engine.bits(), 9981545732273789042ULL);

    // One stream feeds all the checks below, so their order is part of the expected values: a draw
    // added, removed or moved shifts those after it. The closing bits() also notices a draw that
    // starts to use up a different number of engine outputs.
    RandomStream r(2027);
    // Hexadecimal floats state the exact bits, so EXPECT_EQ needs no tolerance.
    for (float u : {0x1.5eb76ep-1f, 0x1.42052cp-2f, 0x1.a8d0cep-3f, 0x1.5051bp-1f}) EXPECT_EQ(r.unit(), u);
    for (int n : {4, 1, 1, 9, 22, 23}) EXPECT_EQ(r.uniformInt(0, 23), n);
    for (float g : {-0x1.eee8dap-2f, 0x1.b54c1p-1f, -0x1.22c456p+0f, 0x1.7df6ep-3f}) EXPECT_EQ(r.normal(0.0f, 1.0f), g);
    for (float u : {0x1.ffc46p-1f, -0x1.469e68p-2f, 0x1.7c4a34p+0f}) EXPECT_EQ(r.uniform(-1.5f, 2.5f), u);
    EXPECT_EQ(r.bits(), 13150473403421258723ULL);
}

TEST(RandomStreamTest, DrawsReachBothEndsOfTheirRangeAndNeverPassThem) {
    struct Ints {
        int a, b;
    };
    RandomStream r(7);
    for (const Ints& row : {Ints{0, 0}, Ints{0, 1}, Ints{-5, 5}, Ints{0, 23}, Ints{3, 16}}) {
        // Each starts at the opposite end, so it reaches its own end only if that value is really
        // drawn.
        int low = row.b, high = row.a;
        for (int i = 0; i < 4000; ++i) {
            const int n = r.uniformInt(row.a, row.b);
            low = std::min(low, n);
            high = std::max(high, n);
        }
        EXPECT_EQ(low, row.a) << row.a << ".." << row.b;
        EXPECT_EQ(high, row.b) << row.a << ".." << row.b;
    }
    for (std::size_t size : {1u, 2u, 17u}) {
        std::size_t high = 0;
        for (int i = 0; i < 4000; ++i) high = std::max(high, r.index(size));
        EXPECT_EQ(high, size - 1);
    }
    EXPECT_EQ(r.below(0), 0u);

    struct Reals {
        float a, b;
    };
    for (const Reals& row : {Reals{0.0f, 1.0f}, Reals{-1500.0f, 1500.0f}, Reals{0.6f, 1.6f}, Reals{-30.0f, -4.0f}}) {
        float low = row.b, high = row.a;
        for (int i = 0; i < 4000; ++i) {
            const float x = r.uniform(row.a, row.b);
            ASSERT_GE(x, row.a);
            // The upper end is excluded here, while uniformInt includes both of its ends.
            ASSERT_LT(x, row.b);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        // Real draws needn't hit an end exactly, so they must come within 0.2% of the width: 6 for
        // -1500..1500.
        const float near = 0.002f * (row.b - row.a);
        EXPECT_LT(low - row.a, near) << row.a << ".." << row.b;
        EXPECT_LT(row.b - high, near) << row.a << ".." << row.b;
    }
}

TEST(RandomStreamTest, MeansAndSpreadsAreThoseOfTheDistribution) {
    struct Row {
        const char* what;
        float mean, sigma;  // expected
        float (*draw)(RandomStream&);
    };
    // A uniform range has sigma width / sqrt(12), here 4 / 3.464 = 1.155. For n whole numbers it
    // is sqrt((n * n - 1) / 12), so ten of them give sqrt(99 / 12) = 2.87.
    const Row rows[] = {
        {"normal(2, 0.5)", 2.0f, 0.5f, [](RandomStream& r) { return r.normal(2.0f, 0.5f); }},
        {"normal(0, 1.5)", 0.0f, 1.5f, [](RandomStream& r) { return r.normal(0.0f, 1.5f); }},
        {"uniform(-1, 3)", 1.0f, 4.0f / std::sqrt(12.0f), [](RandomStream& r) { return r.uniform(-1.0f, 3.0f); }},
        {"uniformInt(0, 9)", 4.5f, std::sqrt(99.0f / 12.0f),
         [](RandomStream& r) { return static_cast<float>(r.uniformInt(0, 9)); }},
    };
    constexpr int kDraws = 200000;
    RandomStream r(11);
    for (const Row& row : rows) {
        double sum = 0.0, squares = 0.0;
        for (int i = 0; i < kDraws; ++i) {
            const double x = row.draw(r);
            sum += x;
            squares += x * x;
        }
        const double mean = sum / kDraws;
        // The variance is the mean of the squares less the square of the mean.
        const double sigma = std::sqrt(squares / kDraws - mean * mean);
        // Both well over five standard errors of 200,000 draws.
        EXPECT_NEAR(mean, row.mean, 0.02 * row.sigma) << row.what;
        EXPECT_NEAR(sigma, row.sigma, 0.02 * row.sigma) << row.what;
    }
}
