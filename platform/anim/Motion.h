#pragma once

#include <vector>

namespace vx {

class AnimationClip;
class AnimatorParameters;

struct WeightedClip {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

// What a state plays: one clip, or a blend tree of motions steered by parameters. All clips of a
// motion run in step: the same normalised time in each.
class Motion {
public:
    virtual ~Motion() = default;

    // Appends the clips this motion plays for these parameter values; their weights sum to weight.
    virtual void collectClips(const AnimatorParameters& parameters, float weight, std::vector<WeightedClip>& out) const = 0;
    // Whether the motion starts over after its end (every clip of it loops).
    virtual bool isLooping() const = 0;

    // Seconds of one pass for these parameter values: the weighted mean of the clip lengths.
    float length(const AnimatorParameters& parameters, std::vector<WeightedClip>& scratch) const;
};

}  // namespace vx
