#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/Motion.h"

namespace vx {

enum class ConditionMode {
    If,        // a bool or trigger is set
    IfNot,     // a bool is clear
    Greater,   // the value is above threshold
    Less,      // the value is below threshold
    Equals,    // an integer equals threshold
    NotEqual,  // an integer differs from threshold
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move from one state to another, taken when every condition holds and, with an exit time, once
// the state has played up to it. The two states blend over `duration` seconds.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index, or kAnyState: from whatever state is playing
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;      // normalised time of the source state
    float duration = 0.0f;      // seconds of blending
    float offset = 0.0f;        // normalised time at which the destination starts
    bool canTransitionToSelf = false;  // an any-state transition may restart the state it leads to

    AnimatorTransition& when(std::string parameter, ConditionMode mode, float threshold = 0.0f);
    AnimatorTransition& atExitTime(float normalizedTime = 1.0f);
    AnimatorTransition& blend(float seconds);
    AnimatorTransition& startingAt(float normalizedTime);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const Motion> motion;
    float speed = 1.0f;          // playing rate; a state's length in seconds is its motion's / speed
    std::string speedParameter;  // when set, that float parameter multiplies the speed
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in order; any-state ones first
    int defaultState = 0;
    float weight = 1.0f;  // how much this layer overrides the layers below it
    bool ikPass = false;  // the animator calls onAnimatorIK for this layer
};

// A state machine asset: parameters with their start values and layers of states and
// transitions. Several animators may share one; each keeps its own playing state and values.
class AnimatorController {
public:
    explicit AnimatorController(std::string name);

    const std::string& name() const { return _name; }

    AnimatorController& addFloat(std::string name, float value = 0.0f);
    AnimatorController& addInteger(std::string name, int value = 0);
    AnimatorController& addBool(std::string name, bool value = false);
    AnimatorController& addTrigger(std::string name);
    const AnimatorParameters& parameters() const { return _parameters; }

    // Layer 0 exists from the start.
    int addLayer(std::string name, float weight = 1.0f, bool ikPass = false);
    AnimatorLayer& layer(int i) { return _layers[static_cast<std::size_t>(i)]; }
    const AnimatorLayer& layer(int i) const { return _layers[static_cast<std::size_t>(i)]; }
    int layerCount() const { return static_cast<int>(_layers.size()); }

    // The first state added to a layer is its default (start) state. Returns the state's index.
    int addState(std::string name, std::shared_ptr<const Motion> motion, float speed = 1.0f, int layer = 0);
    void setDefaultState(std::string_view name, int layer = 0);
    // The state's index in the layer, or -1.
    int stateIndex(std::string_view name, int layer = 0) const;
    AnimatorState* findState(std::string_view name, int layer = 0);
    const AnimatorState* findState(std::string_view name, int layer = 0) const;

    // From one named state to another; from "" for an any-state transition. The reference stays
    // valid until the next transition is added to that layer.
    AnimatorTransition& addTransition(std::string_view from, std::string_view to, int layer = 0);

private:
    std::string _name;
    AnimatorParameters _parameters;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace vx
