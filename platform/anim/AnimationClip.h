#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/anim/HumanBone.h"
#include "platform/anim/Motion.h"
#include "platform/anim/Pose.h"
#include "platform/core/Math.h"

namespace vx {

struct RotationKey {
    float time = 0.0f;  // seconds into the clip
    Quat rotation{1, 0, 0, 0};
    Vec4 slope{0.0f};  // of (x, y, z, w) per second at this key, worked out as keys are added
};

struct PositionKey {
    float time = 0.0f;
    Vec3 position{0.0f};  // metres
    Vec3 slope{0.0f};     // metres per second at this key
};

// A named call made when the clip's playing time passes `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// Movement of the whole character over a stretch of a clip, in the character's own frame.
struct RootMotion {
    Vec3 position{0.0f};  // metres
    float yaw = 0.0f;     // degrees about the character's up axis
};

// Keyframed bone rotations, the hips' position and the character's root motion over `length`
// seconds. Keys are joined by smooth (Catmull-Rom) curves; a bone without keys keeps its rest
// rotation. A looping clip should end on the keys it starts with.
class AnimationClip : public Motion {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loop() const { return _loop; }

    void addRotationKey(HumanBone bone, float time, const Quat& rotation);
    // Every bone and the hips of the pose at once.
    void addPoseKey(float time, const Pose& pose);
    void addHipsKey(float time, const Vec3& position);
    // Where the character's root stands at that time, relative to where the clip started.
    void addRootKey(float time, const Vec3& position, float yawDegrees = 0.0f);
    void addEvent(float time, std::string functionName);

    bool hasTrack(HumanBone bone) const { return !_rotations[index(bone)].empty(); }
    bool hasHipsTrack() const { return !_hips.empty(); }
    const std::vector<AnimationEvent>& events() const { return _events; }

    // The pose at `time` seconds (wrapped into the clip when looping, else held at the ends). Only the
    // animated tracks are written.
    void sample(float time, Pose& pose) const;
    // How far the root moves between two playing times in seconds; for a looping clip the times may
    // run past the end (each whole pass adds the clip's full root movement).
    RootMotion rootDelta(float fromTime, float toTime) const;

    // The clip seen in a mirror across the character's left-right plane: left and right bones swap,
    // sideways movement changes sign. Events are kept.
    AnimationClip mirrored(std::string name) const;

    void collectClips(const AnimatorParameters& parameters, float weight, std::vector<WeightedClip>& out) const override;
    bool isLooping() const override { return _loop; }

private:
    float wrapTime(float time) const;
    void refreshSharedTimes();
    RootMotion rootAt(float time) const;  // time within [0, length]

    std::string _name;
    float _length;  // seconds
    bool _loop;
    std::array<std::vector<RotationKey>, kHumanBoneCount> _rotations;
    std::vector<PositionKey> _hips;
    std::vector<PositionKey> _rootPosition;
    std::vector<PositionKey> _rootYaw;  // x holds the yaw in degrees
    std::vector<AnimationEvent> _events;
    bool _sharedTimes = true;  // every bone track and the hips are keyed at the same times
};

}  // namespace vx
