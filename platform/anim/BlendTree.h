#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Motion.h"

namespace vx {

// Blends child motions (clips or other trees) by float parameters. A 1D tree places each child at
// a threshold of one parameter and blends the two children around the value; nest 1D trees for an
// exact multilinear blend over a grid of poses. A cartesian tree places each child at a point in
// the space of two or more parameters and weights them by gradient bands (each child's weight is 1
// at its own point and falls to 0 at every other child's point), for children scattered freely.
class BlendTree : public Motion {
public:
    enum class Type { Simple1D, Cartesian };
    static constexpr std::size_t kMaxChildren = 32;

    BlendTree(Type type, std::vector<std::string> parameters);
    static std::shared_ptr<BlendTree> simple1D(std::string parameter);
    static std::shared_ptr<BlendTree> cartesian(std::vector<std::string> parameters);

    // A child of a 1D tree at threshold; children may come in any order.
    BlendTree& addChild(std::shared_ptr<const Motion> motion, float threshold);
    // A child of a cartesian tree at a point with one coordinate per parameter.
    BlendTree& addChild(std::shared_ptr<const Motion> motion, std::vector<float> position);

    Type type() const { return _type; }
    const std::vector<std::string>& parameters() const { return _parameters; }
    std::size_t childCount() const { return _children.size(); }
    // Each child's weight for these parameter values (they sum to 1).
    std::vector<float> weights(const AnimatorParameters& parameters) const;

    void collectClips(const AnimatorParameters& parameters, float weight, std::vector<WeightedClip>& out) const override;
    bool isLooping() const override;

private:
    struct Child {
        std::shared_ptr<const Motion> motion;
        std::vector<float> position;  // one value per parameter
    };
    // Writes the weights into w (childCount() values).
    void computeWeights(const AnimatorParameters& parameters, float* w) const;

    Type _type;
    std::vector<std::string> _parameters;
    std::vector<Child> _children;
};

}  // namespace vx
