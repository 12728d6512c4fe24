#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

using namespace vx;

namespace {

struct Key {
    float time;
    Vec3 euler;  // of the left upper arm, degrees
    Vec3 hips;   // metres
};

// Keys in the order given; a looping track ends on the keys it starts with.
AnimationClip build(const std::vector<Key>& keys, bool loop) {
    AnimationClip clip("c", 1.2f, loop);
    for (const Key& k : keys) {
        clip.addRotationKey(HumanBone::LeftUpperArm, k.time, quatFromEuler(k.euler));
        clip.addHipsKey(k.time, k.hips);
        clip.addRootKey(k.time, k.hips * 2.0f, k.euler.y);
    }
    return clip;
}

const std::vector<Key> kKeys = {
    {0.0f, {0, 0, 0}, {0, 1, 0}},         {0.3f, {40, 10, 0}, {0.1f, 1.1f, 0}}, {0.7f, {90, -20, 30}, {0, 0.9f, 0.2f}},
    {0.9f, {120, 0, 170}, {-0.2f, 1, 0}}, {1.2f, {0, 0, 0}, {0, 1, 0}},
};

}  // namespace

// The curves through the keys do not depend on the order the keys came in, and a clip's mirror
// image samples as the mirror of its samples, to the last bit.
TEST(AnimationClipTest, SamplesDoNotDependOnKeyOrderAndMirrorExactly) {
    std::vector<Key> shuffled = {kKeys[3], kKeys[0], kKeys[4], kKeys[1], kKeys[2]};
    for (bool loop : {false, true}) {
        const AnimationClip inOrder = build(kKeys, loop);
        const AnimationClip outOfOrder = build(shuffled, loop);
        const AnimationClip mirror = inOrder.mirrored("m");
        for (float t : {-0.1f, 0.0f, 0.15f, 0.3f, 0.5f, 0.95f, 1.19f, 1.3f, 2.5f}) {
            Pose a, b, m;
            inOrder.sample(t, a);
            outOfOrder.sample(t, b);
            mirror.sample(t, m);
            const std::size_t arm = index(HumanBone::LeftUpperArm);
            const std::size_t other = index(HumanBone::RightUpperArm);
            EXPECT_EQ(a.rotations[arm], b.rotations[arm]) << "loop " << loop << " t " << t;
            EXPECT_EQ(a.hipsPosition, b.hipsPosition) << "loop " << loop << " t " << t;
            EXPECT_EQ(m.rotations[other], mirrorRotation(a.rotations[arm])) << "loop " << loop << " t " << t;
            EXPECT_EQ(m.hipsPosition, Vec3(-a.hipsPosition.x, a.hipsPosition.y, a.hipsPosition.z));
            const RootMotion r = inOrder.rootDelta(0.0f, t), rb = outOfOrder.rootDelta(0.0f, t),
                             rm = mirror.rootDelta(0.0f, t);
            EXPECT_EQ(r.position, rb.position) << "loop " << loop << " t " << t;
            EXPECT_EQ(r.yaw, rb.yaw);
            EXPECT_EQ(rm.position, Vec3(-r.position.x, r.position.y, r.position.z));
            EXPECT_EQ(rm.yaw, -r.yaw);
        }
    }
}

// Between keys the curve is a Catmull-Rom spline: at the middle of a segment it lies at
// (9 (p1 + p2) - (p0 + p3)) / 16 for evenly spaced keys.
TEST(AnimationClipTest, EvenKeysJoinAsCatmullRom) {
    AnimationClip clip("c", 3.0f, false);
    const float xs[] = {0.0f, 1.0f, 4.0f, 2.0f};
    for (int i = 0; i < 4; ++i) clip.addHipsKey(static_cast<float>(i), {xs[i], 0, 0});
    Pose p;
    clip.sample(1.5f, p);
    EXPECT_NEAR(p.hipsPosition.x, (9.0f * (xs[1] + xs[2]) - (xs[0] + xs[3])) / 16.0f, 1e-5f);
    clip.sample(0.0f, p);
    EXPECT_EQ(p.hipsPosition.x, xs[0]);
    clip.sample(3.5f, p);
    EXPECT_EQ(p.hipsPosition.x, xs[3]) << "held at the end of a clip that does not loop";
}
