#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorRecorder.h"
#include "platform/anim/HumanBone.h"
#include "platform/anim/Motion.h"
#include "platform/anim/Pose.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {

class AnimatorController;
struct AnimatorLayer;
struct AnimatorState;
struct AnimatorTransition;

enum class AvatarIKGoal { LeftHand, RightHand };
inline constexpr std::size_t kIKGoalCount = 2;

enum class AnimatorRecorderMode { Offline, Record, Playback };

// What a layer is playing.
struct AnimatorStateInfo {
    std::string name;            // empty when nothing plays
    float length = 0.0f;         // seconds of one pass at the state's speed
    float normalizedTime = 0.0f; // passes played: 0.5 halfway through the first, 1.25 into the second
    float speed = 1.0f;
    bool loop = false;

    bool isName(std::string_view n) const { return name == n; }
};

// Plays an AnimatorController on the humanoid bones under its object (found by their bone names).
// Each frame, in game time, the animation system advances the state machine, poses the bones,
// hands root motion to the components that took it (or applies it), runs the IK pass and records.
class Animator : public Component {
public:
    // Designer values.
    bool applyRootMotion = true;  // move this object by the clips' root motion when no component takes it
    float speed = 1.0f;           // rate of every layer

    // Replaces the state machine, also while playing: the new one starts in its default states with
    // its own parameter values. Setting the one already in use changes nothing.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // Finds the bones again (after the rig under the object changed).
    void rebind();
    Transform* boneTransform(HumanBone bone) const { return _bones[index(bone)]; }

    // Jumps to a state, starting at a fraction of its length (may be past 1: a state that does not
    // loop then ends at once). Ends any transition. Takes effect now for the state queries; the bones
    // follow at the next animation step. An unknown name logs a warning and changes nothing.
    void play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // Blends into a state over `seconds`.
    void crossFade(std::string_view stateName, float seconds, int layer = 0, float normalizedTime = 0.0f);

    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    AnimatorStateInfo nextStateInfo(int layer = 0) const;  // empty name when not in a transition
    bool isInTransition(int layer = 0) const;
    bool isInState(std::string_view stateName, int layer = 0) const;
    const std::string& currentStateName(int layer = 0) const;
    float currentStateLength(int layer = 0) const;
    float currentNormalizedTime(int layer = 0) const;

    // Parameters. An unknown name or a value of the wrong type logs a warning and changes nothing;
    // a read of an unknown name gives 0.
    bool hasParameter(std::string_view name) const { return _parameters.find(name) != nullptr; }
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // Hand IK, set from onAnimatorIK(layer) during the IK pass. Goals start each pass at weight 0;
    // a weight above 1 acts as 1.
    void setIKPosition(AvatarIKGoal goal, const Vec3& worldPosition);
    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    Vec3 getIKPosition(AvatarIKGoal goal) const { return _ik[static_cast<std::size_t>(goal)].position; }
    float getIKPositionWeight(AvatarIKGoal goal) const { return _ik[static_cast<std::size_t>(goal)].weight; }

    // Root motion: a component that takes it gets onAnimatorMove() every step instead of the object
    // being moved, and reads the step's movement there.
    void takeRootMotion(Component& hook);
    void releaseRootMotion(Component& hook);
    Vec3 deltaPosition() const { return _deltaPosition; }  // world metres of the last step
    Quat deltaRotation() const { return _deltaRotation; }

    // Animation events: the event `functionName` of a playing clip calls every handler registered
    // under that name. A handler goes away with its owner.
    void addEventHandler(std::string functionName, Component& owner, std::function<void()> call);
    void removeEventHandlers(Component& owner);

    // Recorder: records the shown pose every step from startRecording (frameCount 0: no limit) to
    // stopRecording; times are seconds since recording started. In playback mode the state machine
    // stands still and the bones show the recorded pose at playbackTime.
    void startRecording(int frameCount = 0);
    void stopRecording();
    // Takes the memory of a recording of frameCount frames now, so that starting one takes none.
    void reserveRecording(int frameCount = 0) { _recorder.reserve(frameCount); }
    float recorderStartTime() const { return _recorder.startTime(); }
    float recorderStopTime() const { return _recorder.stopTime(); }
    AnimatorRecorderMode recorderMode() const;
    void startPlayback();
    void stopPlayback();
    float playbackTime() const { return _playbackTime; }
    // Clamped to the recorded times; shows that pose at once.
    void setPlaybackTime(float seconds);

    // One animation step of dt game seconds; the animation system calls it every frame.
    void step(float dt);

    // The pose the bones show now.
    Pose currentPose() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct LayerPlay {
        int state = -1;
        float time = 0.0f;      // normalised
        float prevTime = 0.0f;  // at the start of the last step
        bool fresh = true;      // just started: an event at its start time still fires
        int next = -1;          // transition destination, -1 when none
        float nextTime = 0.0f;
        float nextPrevTime = 0.0f;
        bool nextFresh = true;
        float elapsed = 0.0f;   // seconds into the transition
        float duration = 0.0f;
    };
    struct IKGoal {
        Vec3 position{0.0f};
        float weight = 0.0f;
    };
    struct EventHandler {
        std::string name;
        Component* owner;
        std::function<void()> call;
    };

    void resetPlayState();
    int stateOrWarn(std::string_view stateName, int layer) const;  // the state's index, or -1 with a warning
    AnimatorStateInfo infoOf(int layer, int state, float normalizedTime) const;
    const AnimatorState* stateOf(int layer, int state) const;
    float motionLength(const AnimatorState& state) const;  // seconds at speed 1
    float stateSpeed(const AnimatorState& state) const;
    float stateLength(const AnimatorState& state) const;
    void advance(int layer, float dt);
    bool transitionReady(const AnimatorTransition& t, const LayerPlay& play, bool loops) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    void consumeTriggers(const AnimatorTransition& t);
    // Starts a state at once, or blends into it over blendSeconds.
    void enter(LayerPlay& play, int state, float normalizedTime, float blendSeconds);
    void collectEvents(const AnimatorState& state, float from, float to, bool fresh);
    void addRootMotion(const AnimatorState& state, float from, float to, float weight);
    void samplePose(const AnimatorState& state, float normalizedTime, Pose& out) const;
    void layerPose(int layer, Pose& out) const;
    void applyPose(const Pose& pose);
    void runIK();
    // The parameter to write, or null with a warning when it is missing or of another type.
    AnimatorParameter* writable(std::string_view name, AnimatorParameterType type);
    template <class T>
    void assign(T& field, T value);

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorParameters _parameters;
    std::vector<LayerPlay> _layers;
    std::array<Transform*, kHumanBoneCount> _bones{};
    Pose _rest;
    bool _bound = false;

    std::array<IKGoal, kIKGoalCount> _ik{};
    std::vector<Component*> _rootMotionHooks;
    Vec3 _rootLocal{0.0f};  // root movement of the step being built, character frame
    float _rootYaw = 0.0f;
    Vec3 _deltaPosition{0.0f};
    Quat _deltaRotation{1, 0, 0, 0};

    std::vector<EventHandler> _eventHandlers;
    std::vector<const std::string*> _pendingEvents;
    // The clips a motion plays at weight 1 for the parameter values of one version, and its length:
    // a blend tree's weights are worked out once however often a step asks, and kept while no
    // parameter changes.
    struct ClipSet {
        const Motion* motion = nullptr;
        std::uint64_t version = 0;
        std::vector<WeightedClip> clips;
        float length = 0.0f;  // seconds of one pass at speed 1
        bool loops = false;
    };
    const ClipSet& clipsOf(const Motion& motion) const;

    std::uint64_t _parametersVersion = 1;  // counts every change of a parameter's value
    mutable std::array<ClipSet, 4> _clipSets;
    mutable std::size_t _nextClipSet = 0;
    std::vector<WeightedClip> _clips;  // scratch for the root motion of a blend

    AnimatorRecorder _recorder;
    bool _playback = false;
    float _playbackTime = 0.0f;
};

}  // namespace vx
