/*
 * Derives a motion's length from the clips it collects at a total weight of 1.
 */
#include "platform/anim/Motion.h"

#include "platform/anim/AnimationClip.h"

namespace vx {

float Motion::length(const AnimatorParameters& parameters, std::vector<WeightedClip>& scratch) const {
    scratch.clear();
    collectClips(parameters, 1.0f, scratch);
    float total = 0.0f;
    float weights = 0.0f;
    for (const WeightedClip& c : scratch) {
        total += c.clip->length() * c.weight;
        weights += c.weight;
    }
    // Clips of 1 s at 0.25 and 2 s at 0.75 give 1.75 s; a motion without clips gives 0.
    return weights > 0.0f ? total / weights : 0.0f;
}

}  // namespace vx
