#pragma once

#include "platform/anim/Pose.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Math.h"

namespace content {

// The goalkeeper's key postures, authored for a dive to its right (+x of its own frame; it faces
// +z). The left-side postures are their mirror images. Hands are placed by limb IK at the points
// the keeper reaches for, so every posture is built from where the gloves should be.
class KeeperPoses {
public:
    // Phases of a dive, in the order the save clip passes them.
    enum class DivePhase { Load, Flight, Reach, Fall };

    explicit KeeperPoses(const vx::Skeleton& skeleton) : _rig(skeleton) {}

    const vx::Skeleton& skeleton() const { return _rig; }

    // Ready stance: knees bent, weight forward, gloves open at the waist; bob 0..1 sinks it a little.
    vx::Pose ready(float bob = 0.0f) const;
    // A shuffle step to the right at a point of its cycle (0 and 1: feet together, 0.5: apart).
    vx::Pose stepRight(float phase) const;

    // Where the leading (right) glove goes in a dive, for the normalised sideways distance and height
    // of the target (0..1 each), in the keeper's frame.
    static vx::Vec3 diveTarget(float distance, float height);
    // The dive to the right toward diveTarget(distance, height) at a phase.
    vx::Pose dive(float distance, float height, DivePhase phase) const;
    // After a dive to the right: down on the ground (far) or on one knee (near).
    vx::Pose landed(float distance) const;

    // Where both gloves meet in a save straight at the keeper: side -1 (its left) .. 1 (its right),
    // height 0..1 as for the dive.
    static vx::Vec3 centerTarget(float side, float height);
    // A save in front of the body at a fraction (0..1) of the way from the ready stance to the catch.
    vx::Pose centerSave(float side, float height, float progress) const;

private:
    // A posture before its limbs are placed: where the hips are, how the body leans, where the gloves
    // and (when planted) the feet go.
    struct Body {
        vx::Vec3 hips{0.0f};
        float roll = 0.0f;   // degrees the body leans toward +x from upright
        float pitch = 0.0f;  // degrees it bends forward
        vx::Vec3 rightGlove{0.0f};
        vx::Vec3 leftGlove{0.0f};
        bool planted = true;  // feet on the ground at rightFoot and leftFoot; else legs trail the body
        vx::Vec3 rightFoot{0.0f};
        vx::Vec3 leftFoot{0.0f};
    };
    static Body mix(const Body& a, const Body& b, float t);
    Body readyBody(float bob) const;
    static Body diveBody(float distance, float height);
    vx::Pose pose(const Body& body) const;

    vx::Skeleton _rig;
};

}  // namespace content
