/*
 * Builds the state machine as data: layers that hold states and transitions, plus parameters with
 * their starting values. States are referred to by their index within a layer, so both ends of a
 * transition must be added before the transition that joins them. The parameter calls return the
 * controller and the transition calls return the transition, which lets a setup be written as one
 * chain. Layer arguments index the layer list directly, without a range check.
 */
#include "platform/anim/AnimatorController.h"

#include <cassert>
#include <utility>

namespace vx {

AnimatorTransition& AnimatorTransition::when(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::atExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::blend(float seconds) {
    duration = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::startingAt(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {
    // Layer 0 exists from the start, so the first addLayer gives 1. Its default state is index 0,
    // the first state added, until setDefaultState picks another.
    _layers.push_back(AnimatorLayer{"Base Layer", {}, {}, 0, 1.0f, false});
}

AnimatorController& AnimatorController::addFloat(std::string name, float value) {
    // Only the value slot that matches the type carries the argument; the other two stay zero or
    // false.
    _parameters.add({std::move(name), AnimatorParameterType::Float, value, 0, false});
    return *this;
}

AnimatorController& AnimatorController::addInteger(std::string name, int value) {
    _parameters.add({std::move(name), AnimatorParameterType::Int, 0.0f, value, false});
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool value) {
    _parameters.add({std::move(name), AnimatorParameterType::Bool, 0.0f, 0, value});
    return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
    _parameters.add({std::move(name), AnimatorParameterType::Trigger, 0.0f, 0, false});
    return *this;
}

int AnimatorController::addLayer(std::string name, float weight, bool ikPass) {
    _layers.push_back(AnimatorLayer{std::move(name), {}, {}, 0, weight, ikPass});
    return layerCount() - 1;
}

int AnimatorController::addState(std::string name, std::shared_ptr<const Motion> motion, float speed, int layer) {
    // Must run before the name is moved into the new state below.
    assert(stateIndex(name, layer) < 0 && "state names are unique in a layer");
    auto& states = _layers[static_cast<std::size_t>(layer)].states;
    states.push_back(AnimatorState{std::move(name), std::move(motion), speed, {}});
    return static_cast<int>(states.size()) - 1;
}

void AnimatorController::setDefaultState(std::string_view name, int layer) {
    const int i = stateIndex(name, layer);
    assert(i >= 0);
    _layers[static_cast<std::size_t>(layer)].defaultState = i;
}

// Linear search by exact name; gives -1 when the layer has no such state.
int AnimatorController::stateIndex(std::string_view name, int layer) const {
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorState* AnimatorController::findState(std::string_view name, int layer) {
    const int i = stateIndex(name, layer);
    return i < 0 ? nullptr : &_layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(i)];
}

const AnimatorState* AnimatorController::findState(std::string_view name, int layer) const {
    const int i = stateIndex(name, layer);
    return i < 0 ? nullptr : &_layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(i)];
}

// An empty `from` means any state. Finish the chained calls on the returned reference before
// adding another transition to this layer, since that may move the stored ones.
AnimatorTransition& AnimatorController::addTransition(std::string_view from, std::string_view to, int layer) {
    AnimatorTransition t;
    t.from = from.empty() ? AnimatorTransition::kAnyState : stateIndex(from, layer);
    t.to = stateIndex(to, layer);
    assert((from.empty() || t.from >= 0) && t.to >= 0 && "transitions join existing states");
    auto& list = _layers[static_cast<std::size_t>(layer)].transitions;
    // Any-state transitions are checked before the state's own.
    if (t.from == AnimatorTransition::kAnyState) {
        // Inserts after the last any-state entry, so each group keeps the order it was added in:
        // with any-state A and ordinary B present, a new any-state C gives A, C, B.
        auto at = list.begin();
        while (at != list.end() && at->from == AnimatorTransition::kAnyState) ++at;
        return *list.insert(at, std::move(t));
    }
    list.push_back(std::move(t));
    return list.back();
}

}  // namespace vx
