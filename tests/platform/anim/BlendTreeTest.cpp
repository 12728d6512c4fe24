/*
 * Checks how blend trees turn parameter values into child weights, in one and two dimensions, and
 * how the weights of nested trees combine into one length. The clips carry no keys, since only
 * their length and place in the tree count here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/BlendTree.h"

using namespace vx;

namespace {

std::shared_ptr<AnimationClip> clip(float length) { return std::make_shared<AnimationClip>("c", length, false); }

// Adds each pair as a float parameter whose default is the given value, which is what the tree
// then reads.
AnimatorParameters values(std::vector<std::pair<const char*, float>> list) {
    AnimatorParameters p;
    for (auto& [name, v] : list) p.add({name, AnimatorParameterType::Float, v});
    return p;
}

TEST(BlendTreeTest, OneDimensionBlendsTheTwoNeighboursAndHoldsTheEnds) {
    auto tree = BlendTree::simple1D("direction");
    tree->addChild(clip(1), 1.0f).addChild(clip(1), 0.0f).addChild(clip(1), 0.5f);  // any order
    struct Case {
        float value;
        std::vector<float> weights;  // children sorted by threshold: 0, 0.5, 1
    };
    // 0.9 lies between 0.5 and 1, at (0.9 - 0.5) / 0.5 = 0.8 of the way, so the upper child gets
    // 0.8 and the lower 0.2.
    for (const Case& c : {Case{-1.0f, {1, 0, 0}}, Case{0.25f, {0.5f, 0.5f, 0}}, Case{0.5f, {0, 1, 0}},
                          Case{0.9f, {0, 0.2f, 0.8f}}, Case{3.0f, {0, 0, 1}}}) {
        const auto w = tree->weights(values({{"direction", c.value}}));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-5f) << "value " << c.value << " child " << i;
    }
}

TEST(BlendTreeTest, CartesianWeightsAreWholeAtEachChildAndShareEdgesAndTheCentre) {
    auto tree = BlendTree::cartesian({"distance", "height"});
    tree->addChild(clip(1), std::vector<float>{0, 0})
        .addChild(clip(1), std::vector<float>{1, 0})
        .addChild(clip(1), std::vector<float>{0, 1})
        .addChild(clip(1), std::vector<float>{1, 1});
    struct Case {
        float d, h;
        std::vector<float> weights;
    };
    // Weights stay in the order the children were added. The point (-2, 3) lies outside the square
    // and is held at its nearest corner (0, 1), the third child.
    for (const Case& c : {Case{0, 0, {1, 0, 0, 0}}, Case{1, 1, {0, 0, 0, 1}}, Case{0.5f, 0, {0.5f, 0.5f, 0, 0}},
                          Case{1, 0.5f, {0, 0.5f, 0, 0.5f}}, Case{0.5f, 0.5f, {0.25f, 0.25f, 0.25f, 0.25f}},
                          Case{-2, 3, {0, 0, 1, 0}}}) {
        const auto w = tree->weights(values({{"distance", c.d}, {"height", c.h}}));
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-5f) << c.d << "," << c.h << " child " << i;
    }
}

TEST(BlendTreeTest, LengthIsTheWeightedMeanOfNestedClips) {
    auto left = BlendTree::simple1D("height");
    left->addChild(clip(1.0f), 0.0f).addChild(clip(2.0f), 1.0f);
    auto root = BlendTree::simple1D("direction");
    root->addChild(clip(4.0f), 0.0f).addChild(left, 1.0f);
    std::vector<WeightedClip> scratch;
    // Direction 1 gives the nested tree full weight, and half height makes it 0.5 * 1 + 0.5 * 2 =
    // 1.5 s.
    EXPECT_FLOAT_EQ(root->length(values({{"direction", 1.0f}, {"height", 0.5f}}), scratch), 1.5f);
    // Half of 4 s plus half of the nested 2 s is 3 s. The scratch list is passed in again as the
    // first call left it, so old entries must not count.
    EXPECT_FLOAT_EQ(root->length(values({{"direction", 0.5f}, {"height", 1.0f}}), scratch), 3.0f);
}

}  // namespace
