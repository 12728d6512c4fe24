/*
 * Plays an animator controller's layered states on a skeleton found by bone names. step drives it:
 * it advances the layers, which gathers events and root motion and starts transitions, then calls
 * the event handlers, blends the layers into one pose, writes it to the bones, moves the root and
 * runs IK. The controller is shared and read only, while the parameters and the play records, one
 * per layer, belong to this object. A version number, raised when parameters change, tells the
 * cache of collected clips which entries are out of date.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vx {

namespace {

// Gives currentStateName something lasting to refer to when a layer has no state.
const std::string kNoName;

// Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// names the first in that order wins. The starting transform itself is not tested.
Transform* findDescendant(Transform& under, std::string_view name) {
    for (Transform* c : under.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* hit = findDescendant(*c, name)) return hit;
    }
    return nullptr;
}

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "integer";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// ---- set-up ----

void Animator::awake() {
    for (ClipSet& set : _clipSets) set.clips.reserve(8);  // a blend tree's clips, without memory taken while playing
    _clips.reserve(8);
    Runtime::current().system<AnimationSystem>().add(*this);
    rebind();
}

void Animator::onDestroy() {
    if (auto* s = Runtime::current().findSystem<AnimationSystem>()) s->remove(*this);
}

// Disabling forgets the play state: layers return to their default states and parameters to the
// controller's values, so anything set before has to be set again.
void Animator::onDisable() { resetPlayState(); }

// Takes the bones' present local pose as the rest pose, the fallback for whatever a clip does not
// animate. Call it while the skeleton stands at rest; in the middle of a movement that stance
// would become the fallback. A bone that is not found stays null and is skipped when poses are
// written.
void Animator::rebind() {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        _bones[i] = findDescendant(transform(), humanBoneName(humanBone(i)));
        if (!_bones[i]) continue;
        _rest.rotations[i] = _bones[i]->localRotation();
        if (humanBone(i) == HumanBone::Hips) _rest.hipsPosition = _bones[i]->localPosition();
    }
    _bound = true;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the controller already in use must not restart it; a different one, or null, resets
    // the play state.
    if (controller == _controller) return;
    _controller = std::move(controller);
    resetPlayState();
}

void Animator::resetPlayState() {
    // Makes the cached clip sets stale. The cache is keyed by a motion's address, and a new
    // controller's motion could land at the address of a freed one.
    ++_parametersVersion;
    _layers.clear();
    _ik = {};
    if (!_controller) {
        _parameters = AnimatorParameters();
        return;
    }
    _parameters = _controller->parameters();
    _layers.resize(static_cast<std::size_t>(_controller->layerCount()));
    for (int l = 0; l < _controller->layerCount(); ++l) {
        const AnimatorLayer& layer = _controller->layer(l);
        // A layer without states gets -1, which stateOf answers with null: advance then skips the
        // layer and layerPose gives the rest pose.
        _layers[static_cast<std::size_t>(l)].state = layer.states.empty() ? -1 : layer.defaultState;
    }
}

// ---- states ----

const AnimatorState* Animator::stateOf(int layer, int state) const {
    // Null stands for "no state" as well as for a bad index, so -1 may be passed in. The pointer
    // leads into the controller and is good only while that lives.
    if (!_controller || layer < 0 || layer >= _controller->layerCount() || state < 0) return nullptr;
    const auto& states = _controller->layer(layer).states;
    return static_cast<std::size_t>(state) < states.size() ? &states[static_cast<std::size_t>(state)] : nullptr;
}

// Returns a motion's clips at full weight, collected once per motion and parameter version. A miss
// overwrites the slots in turn, so use the reference at once and do not hold it across further
// lookups or a parameter change.
const Animator::ClipSet& Animator::clipsOf(const Motion& motion) const {
    for (const ClipSet& set : _clipSets)
        if (set.motion == &motion && set.version == _parametersVersion) return set;
    ClipSet& set = _clipSets[_nextClipSet];
    _nextClipSet = (_nextClipSet + 1) % _clipSets.size();
    set.motion = &motion;
    set.version = _parametersVersion;
    set.clips.clear();
    motion.collectClips(_parameters, 1.0f, set.clips);
    // As Motion::length works it out.
    float total = 0.0f;
    float weights = 0.0f;
    for (const WeightedClip& c : set.clips) {
        total += c.clip->length() * c.weight;
        weights += c.weight;
    }
    // The average length by weight: a 1 s clip at 0.25 and a 2 s clip at 0.75 give 1.75 s.
    // Dividing by the sum allows weights that do not add up to 1, and no weight at all gives 0.
    set.length = weights > 0.0f ? total / weights : 0.0f;
    set.loops = motion.isLooping();
    return set;
}

float Animator::motionLength(const AnimatorState& state) const {
    if (!state.motion) return 0.0f;
    return clipsOf(*state.motion).length;
}

float Animator::stateSpeed(const AnimatorState& state) const {
    float s = state.speed;
    if (!state.speedParameter.empty()) s *= _parameters.number(state.speedParameter);
    return s;
}

// Seconds one pass takes at the present speed: a 2 s motion at speed -4 takes 0.5 s. Near speed 0
// the plain length is returned, as the division would blow up.
float Animator::stateLength(const AnimatorState& state) const {
    const float s = std::fabs(stateSpeed(state));
    const float len = motionLength(state);
    return s > 1e-6f ? len / s : len;
}

// An index of 0 or more also means that `layer` is valid for _layers, which resetPlayState sizes
// to the controller's layer count. play and crossFade index it on that ground.
int Animator::stateOrWarn(std::string_view stateName, int layer) const {
    const int i = _controller && layer >= 0 && layer < _controller->layerCount() ? _controller->stateIndex(stateName, layer) : -1;
    if (i < 0)
        Log::warning("Animator on '" + gameObject().name() + "': no state '" + std::string(stateName) + "' in layer " +
                     std::to_string(layer));
    return i;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    const int i = stateOrWarn(stateName, layer);
    if (i >= 0) enter(_layers[static_cast<std::size_t>(layer)], i, normalizedTime, 0.0f);
}

void Animator::crossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    const int i = stateOrWarn(stateName, layer);
    if (i >= 0) enter(_layers[static_cast<std::size_t>(layer)], i, normalizedTime, seconds);
}

// Without a blend time the state is replaced at once and a running blend dropped. Otherwise the
// present state plays on while the new one fades in; a blend already running gets the new target
// and starts again from zero.
void Animator::enter(LayerPlay& p, int state, float normalizedTime, float blendSeconds) {
    if (blendSeconds <= 0.0f) {
        p.state = state;
        p.time = normalizedTime;
        // Equal times keep the jump itself from counting as played time, which would fire events
        // and exit times in between.
        p.prevTime = normalizedTime;
        p.fresh = true;
        p.next = -1;
        return;
    }
    p.next = state;
    p.nextTime = normalizedTime;
    p.nextPrevTime = normalizedTime;
    p.nextFresh = true;
    p.elapsed = 0.0f;
    p.duration = blendSeconds;
}

AnimatorStateInfo Animator::infoOf(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    const AnimatorState* s = stateOf(layer, state);
    if (!s) return info;
    info.name = s->name;
    info.length = stateLength(*s);
    info.normalizedTime = normalizedTime;
    info.speed = stateSpeed(*s);
    info.loop = s->motion && clipsOf(*s->motion).loops;
    return info;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return {};
    const LayerPlay& p = _layers[static_cast<std::size_t>(layer)];
    return infoOf(layer, p.state, p.time);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    if (!isInTransition(layer)) return {};
    const LayerPlay& p = _layers[static_cast<std::size_t>(layer)];
    return infoOf(layer, p.next, p.nextTime);
}

bool Animator::isInTransition(int layer) const {
    // A `next` of 0 or more is the only mark of a running blend, so whatever ends one must set it
    // to -1.
    return layer >= 0 && static_cast<std::size_t>(layer) < _layers.size() && _layers[static_cast<std::size_t>(layer)].next >= 0;
}

const std::string& Animator::currentStateName(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return kNoName;
    const AnimatorState* s = stateOf(layer, _layers[static_cast<std::size_t>(layer)].state);
    return s ? s->name : kNoName;
}

bool Animator::isInState(std::string_view stateName, int layer) const { return currentStateName(layer) == stateName; }

float Animator::currentStateLength(int layer) const { return currentStateInfo(layer).length; }

// The whole part counts finished passes: 2.25 is a quarter into the third.
float Animator::currentNormalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return 0.0f;
    return _layers[static_cast<std::size_t>(layer)].time;
}

// ---- parameters ----

// A value written as it was, to the bit, keeps the version: a blend tree's weights are kept while the
// same values are written step after step.
template <class T>
void Animator::assign(T& field, T value) {
    // Comparing bits also lets a repeated NaN count as unchanged; with != it would raise the
    // version on each write.
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    ++_parametersVersion;
}

// Shared gate of the setters: a missing name or a wrong type is logged and answered with null, and
// the setter then changes nothing.
AnimatorParameter* Animator::writable(std::string_view name, AnimatorParameterType type) {
    AnimatorParameter* p = _parameters.find(name);
    if (!p) {
        Log::warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    if (p->type != type) {
        Log::warning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' is a " +
                     typeName(p->type) + ", not a " + typeName(type));
        return nullptr;
    }
    return p;
}

void Animator::setFloat(std::string_view name, float value) {
    if (AnimatorParameter* p = writable(name, AnimatorParameterType::Float)) assign(p->floatValue, value);
}

// Unlike the setters, the getters neither warn nor check the type; a missing name reads as 0 or
// false.
float Animator::getFloat(std::string_view name) const {
    const AnimatorParameter* p = _parameters.find(name);
    return p ? p->floatValue : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (AnimatorParameter* p = writable(name, AnimatorParameterType::Int)) assign(p->intValue, value);
}

int Animator::getInteger(std::string_view name) const {
    const AnimatorParameter* p = _parameters.find(name);
    return p ? p->intValue : 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (AnimatorParameter* p = writable(name, AnimatorParameterType::Bool)) assign(p->boolValue, value);
}

bool Animator::getBool(std::string_view name) const {
    const AnimatorParameter* p = _parameters.find(name);
    return p && p->boolValue;
}

// The trigger stays set until a transition that names it is taken, resetTrigger clears it or the
// play state is reset.
void Animator::setTrigger(std::string_view name) {
    if (AnimatorParameter* p = writable(name, AnimatorParameterType::Trigger)) assign(p->boolValue, true);
}

void Animator::resetTrigger(std::string_view name) {
    if (AnimatorParameter* p = writable(name, AnimatorParameterType::Trigger)) assign(p->boolValue, false);
}

// ---- transitions ----

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, so a transition without any passes. Values are compared as floats
    // whatever the parameter's type.
    for (const AnimatorCondition& c : t.conditions) {
        const float v = _parameters.number(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0.0f; break;
            case ConditionMode::IfNot: ok = v == 0.0f; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // Both sides are rounded to whole numbers first, so a float of 2.4 equals a threshold
            // of 2.
            case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::transitionReady(const AnimatorTransition& t, const LayerPlay& play, bool loops) const {
    if (!t.hasExitTime) return true;
    // A looping state with an exit time inside one pass may leave at that point of any pass.
    // kTimeSlack absorbs the rounding of many small steps adding up to a whole pass.
    constexpr float kTimeSlack = 1e-5f;
    // The floors count how often the exit point was passed, and the step that passes it raises the
    // count. With exit time 0.75, going from 1.70 to 1.80 gives floor(1.05) = 1 against
    // floor(0.95) = 0. The chance lasts one step: conditions that come true later wait for the
    // next pass.
    if (loops && t.exitTime < 1.0f)
        return std::floor(play.time + kTimeSlack - t.exitTime) > std::floor(play.prevTime + kTimeSlack - t.exitTime);
    // Here the exit time is measured against the total playing time, so 2.0 means the end of the
    // second pass, and from then on the transition stays ready.
    return play.time + kTimeSlack >= t.exitTime;
}

// Called only for the transition that is taken, so one held back by another condition or its exit
// time leaves its triggers set.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (AnimatorParameter* p = _parameters.find(c.parameter))
            if (p->type == AnimatorParameterType::Trigger && p->boolValue) {
                p->boolValue = false;
                ++_parametersVersion;
            }
}

// ---- one step ----

void Animator::collectEvents(const AnimatorState& state, float from, float to, bool fresh) {
    if (!state.motion) return;
    // Events come from the clip with the most weight, so a blend does not fire one event twice.
    const AnimationClip* heaviest = nullptr;
    // Below zero, so that a clip of weight 0 can still be chosen; on a tie the first clip stays.
    float best = -1.0f;
    for (const WeightedClip& c : clipsOf(*state.motion).clips)
        if (c.weight > best) {
            best = c.weight;
            heaviest = c.clip;
        }
    if (!heaviest || heaviest->events().empty()) return;
    const float len = heaviest->length();
    constexpr float kSlack = 1e-5f;  // seconds; the rounding of many small steps
    // Twice the slack, because the looping test adds one back: an event at 0 in a state starting
    // at 0 then sees a small negative number, floored to -1, while the end of a forward step gives
    // 0 or more.
    const float a = from * len - (fresh ? 2 * kSlack : 0.0f);  // a fresh state fires an event at its start time too
    const float b = to * len;
    for (const AnimationEvent& e : heaviest->events()) {
        // In a looping clip of 2 s with an event at 0.5 s, a step from 2.4 s to 2.6 s gives
        // floor(1.05) = 1 against floor(0.95) = 0, so it fires. A step spanning several passes
        // still queues the event once.
        const bool crossed = heaviest->loop() ? std::floor((b + kSlack - e.time) / len) > std::floor((a + kSlack - e.time) / len)
                                              : a < e.time && e.time <= b + kSlack;
        // Only the name's address is queued, so the clip has to last until the handlers have run;
        // step holds on to the controller meanwhile.
        if (crossed) _pendingEvents.push_back(&e.functionName);
    }
}

void Animator::addRootMotion(const AnimatorState& state, float from, float to, float weight) {
    if (!state.motion || weight <= 0.0f) return;
    // At a weight below 1 the weights multiply down the tree as collectClips does it.
    const std::vector<WeightedClip>* clips = &_clips;
    // The cache holds clips collected at weight 1 and serves only that case; other weights are
    // collected afresh into the reused _clips.
    if (weight == 1.0f) {
        clips = &clipsOf(*state.motion).clips;
    } else {
        _clips.clear();
        state.motion->collectClips(_parameters, weight, _clips);
    }
    for (const WeightedClip& c : *clips) {
        const float len = c.clip->length();
        // Scaling by each clip's own length keeps blended clips in phase: from 0.5 to 0.6 is 0.1 s
        // of a 1 s clip and 0.2 s of a 2 s clip.
        const RootMotion d = c.clip->rootDelta(from * len, to * len);
        _rootLocal += d.position * c.weight;
        _rootYaw += d.yaw * c.weight;
    }
}

// Moves one layer on, then either carries on its blend or looks for a transition. While a blend
// runs no transition is considered, not even in the step that ends it.
void Animator::advance(int layer, float dt) {
    LayerPlay& p = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState* s = stateOf(layer, p.state);
    if (!s) return;
    p.prevTime = p.time;
    // Time is counted in passes and not wrapped: 0.1 s at speed 2 in a 4 s motion adds 0.05. The
    // floor on the length avoids dividing by zero for a state without a motion, whose time then
    // races ahead.
    p.time += dt * stateSpeed(*s) / std::max(motionLength(*s), 1e-4f);
    collectEvents(*s, p.prevTime, p.time, p.fresh);
    p.fresh = false;

    if (p.next >= 0) {
        const AnimatorState* n = stateOf(layer, p.next);
        p.nextPrevTime = p.nextTime;
        p.nextTime += dt * stateSpeed(*n) / std::max(motionLength(*n), 1e-4f);
        collectEvents(*n, p.nextPrevTime, p.nextTime, p.nextFresh);
        p.nextFresh = false;
        p.elapsed += dt;
        const float blend = p.duration > 0.0f ? clamp01(p.elapsed / p.duration) : 1.0f;
        // Only the base layer moves the root; the layers above would add their own travel on top.
        if (layer == 0) {
            addRootMotion(*s, p.prevTime, p.time, 1.0f - blend);
            addRootMotion(*n, p.nextPrevTime, p.nextTime, blend);
        }
        if (p.elapsed >= p.duration) {
            p.state = p.next;
            // The new state keeps the time it reached while fading in, so its motion does not
            // jump. It is not marked fresh again, as its start events have already been collected.
            p.time = p.nextTime;
            p.prevTime = p.nextPrevTime;
            p.next = -1;
        }
        return;
    }
    if (layer == 0) addRootMotion(*s, p.prevTime, p.time, 1.0f);

    const bool loops = s->motion && clipsOf(*s->motion).loops;
    // List order is priority: the first transition that is ready wins, and at most one is taken
    // per step.
    for (const AnimatorTransition& t : _controller->layer(layer).transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != p.state) continue;
        // Without this, an any-state transition whose conditions stay true would keep restarting
        // the state it leads to.
        if (t.from == AnimatorTransition::kAnyState && t.to == p.state && !t.canTransitionToSelf) continue;
        if (!conditionsHold(t) || !transitionReady(t, p, loops)) continue;
        consumeTriggers(t);
        enter(p, t.to, t.offset, t.duration);
        break;
    }
}

void Animator::samplePose(const AnimatorState& state, float normalizedTime, Pose& out) const {
    out = _rest;
    if (!state.motion) return;
    const std::vector<WeightedClip>& clips = clipsOf(*state.motion).clips;
    if (clips.empty()) return;
    out.clearForBlend();
    float total = 0.0f;
    Pose p;
    for (const WeightedClip& c : clips) {
        // A clip writes only its animated tracks, so each starts from the rest pose; otherwise
        // bones it lacks would carry over the previous clip's values.
        p = _rest;
        c.clip->sample(normalizedTime * c.clip->length(), p);
        out.addWeighted(p, c.weight);
        total += c.weight;
    }
    out.finishBlend(total);
}

void Animator::layerPose(int layer, Pose& out) const {
    const LayerPlay& p = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState* s = stateOf(layer, p.state);
    if (!s) {
        out = _rest;
        return;
    }
    samplePose(*s, p.time, out);
    if (p.next < 0) return;
    Pose next;
    samplePose(*stateOf(layer, p.next), p.nextTime, next);
    // A blend 0.1 s into a duration of 0.4 s mixes a quarter of the next pose.
    out.mixToward(next, p.duration > 0.0f ? p.elapsed / p.duration : 1.0f);
}

void Animator::applyPose(const Pose& pose) {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        if (!_bones[i]) continue;
        _bones[i]->setLocalRotation(pose.rotations[i]);
        // Only the hips take a position. The other bones keep their own offsets, and with them the
        // limbs' lengths.
        if (humanBone(i) == HumanBone::Hips) _bones[i]->setLocalPosition(pose.hipsPosition);
    }
}

Pose Animator::currentPose() const {
    Pose p = _rest;
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        if (!_bones[i]) continue;
        p.rotations[i] = _bones[i]->localRotation();
        if (humanBone(i) == HumanBone::Hips) p.hipsPosition = _bones[i]->localPosition();
    }
    return p;
}

void Animator::runIK() {
    // Upper, middle and end bone of each arm. The rows must follow the order of AvatarIKGoal,
    // since the setters index _ik by the goal's value.
    static constexpr std::array<std::array<HumanBone, 3>, kIKGoalCount> kChains = {{
        {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
        {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
    }};
    for (int layer = 0; layer < _controller->layerCount(); ++layer) {
        if (!_controller->layer(layer).ikPass) continue;
        for (std::size_t g = 0; g < kIKGoalCount; ++g) {
            Transform* hand = _bones[index(kChains[g][2])];
            // Goals start each pass at the hand itself with no weight, so a component has to set
            // them inside onAnimatorIK every time; values set elsewhere are overwritten here.
            _ik[g] = {hand ? hand->position() : transform().position(), 0.0f};
        }
        const auto& components = gameObject().components();
        // By index, since a callback may add a component while the loop runs.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c != this && c->isActiveAndEnabled()) c->onAnimatorIK(layer);
        }
        // Elbows bend backward and down, in the chest's frame.
        const Transform* chest = _bones[index(HumanBone::Chest)];
        const Vec3 hint = (chest ? chest->rotation() : transform().rotation()) * Vec3(0.0f, -0.5f, -1.0f);
        for (std::size_t g = 0; g < kIKGoalCount; ++g) {
            Transform* upper = _bones[index(kChains[g][0])];
            Transform* middle = _bones[index(kChains[g][1])];
            Transform* end = _bones[index(kChains[g][2])];
            if (_ik[g].weight > 0.0f && upper && middle && end)
                solveTwoBoneIK(*upper, *middle, *end, _ik[g].position, _ik[g].weight, hint);
        }
    }
}

void Animator::step(float dt) {
    if (!_controller) return;
    if (!_bound) rebind();
    // Playback replaces the whole step: no state time, events, root motion or IK, just the
    // recorded pose at the time last set.
    if (_playback) {
        applyPose(_recorder.poseAt(_playbackTime));
        return;
    }
    const std::shared_ptr<const AnimatorController> keep = _controller;  // an event may replace it
    // Scales state times and blends alike, so at speed 0.5 a crossfade of 1 s takes 2 s. The
    // recorder below gets the unscaled dt.
    const float d = dt * speed;
    _rootLocal = Vec3(0.0f);
    _rootYaw = 0.0f;
    _pendingEvents.clear();
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) advance(layer, d);

    // Handlers run after all layers have advanced, so one that calls play or setController does
    // not disturb a layer halfway, and a state it starts already shows in this step's pose.
    // Indexing allows handlers to be added meanwhile.
    for (std::size_t e = 0; e < _pendingEvents.size(); ++e) {
        const std::string& name = *_pendingEvents[e];
        bool heard = false;
        for (std::size_t h = 0; h < _eventHandlers.size(); ++h) {
            if (_eventHandlers[h].name != name) continue;
            const std::function<void()> call = _eventHandlers[h].call;  // a handler may remove itself
            heard = true;
            call();
        }
        if (!heard) Log::warning("Animator on '" + gameObject().name() + "': animation event '" + name + "' has no handler");
    }
    _pendingEvents.clear();
    // A handler may have taken the controller away, which empties _layers; layerPose(0) would then
    // read past its end.
    if (!_controller) return;

    Pose pose;
    layerPose(0, pose);
    for (int layer = 1; layer < static_cast<int>(_layers.size()); ++layer) {
        Pose over;
        layerPose(layer, over);
        pose.mixToward(over, _controller->layer(layer).weight);
    }
    applyPose(pose);

    // Clips move the root in the character's own frame. With scale 2 and a heading turned 90
    // degrees about Y, 0.1 m forward becomes 0.2 m along world X.
    _deltaPosition = transform().rotation() * (_rootLocal * transform().lossyScale());
    _deltaRotation = angleAxis(_rootYaw, Vec3(0, 1, 0));
    // A registered hook takes over the movement even while it is disabled: applyRootMotion is
    // consulted only when there are no hooks.
    if (!_rootMotionHooks.empty()) {
        for (std::size_t i = 0; i < _rootMotionHooks.size(); ++i)
            if (_rootMotionHooks[i]->isActiveAndEnabled()) _rootMotionHooks[i]->onAnimatorMove();
    } else if (applyRootMotion) {
        transform().setPosition(transform().position() + _deltaPosition);
        transform().setRotation(_deltaRotation * transform().rotation());
    }

    // After the root has moved, because goals are world positions; solved earlier, the hands would
    // be carried off them with the body.
    runIK();
    // Read back from the bones rather than taken from `pose`, so the recording includes what IK
    // changed.
    if (_recorder.isRecording()) _recorder.record(dt, currentPose());
}

// ---- IK, root motion, events ----

void Animator::setIKPosition(AvatarIKGoal goal, const Vec3& worldPosition) {
    _ik[static_cast<std::size_t>(goal)].position = worldPosition;
}

void Animator::setIKPositionWeight(AvatarIKGoal goal, float weight) {
    _ik[static_cast<std::size_t>(goal)].weight = clamp01(weight);
}

// The hook is not owned. AnimationSystem releases it when the component is destroyed, so no
// dangling pointer is called.
void Animator::takeRootMotion(Component& hook) {
    if (std::find(_rootMotionHooks.begin(), _rootMotionHooks.end(), &hook) == _rootMotionHooks.end())
        _rootMotionHooks.push_back(&hook);
}

void Animator::releaseRootMotion(Component& hook) { std::erase(_rootMotionHooks, &hook); }

// Several handlers may share a name and are called in the order added; adding the same one twice
// calls it twice. The owner serves only to remove them again.
void Animator::addEventHandler(std::string functionName, Component& owner, std::function<void()> call) {
    _eventHandlers.push_back({std::move(functionName), &owner, std::move(call)});
}

void Animator::removeEventHandlers(Component& owner) {
    std::erase_if(_eventHandlers, [&owner](const EventHandler& h) { return h.owner == &owner; });
}

// ---- recorder ----

void Animator::startRecording(int frameCount) {
    // Recording and playback exclude each other: starting one ends the other, so recorderMode
    // finds at most one of them active.
    _playback = false;
    _recorder.start(currentPose(), frameCount);
}

void Animator::stopRecording() { _recorder.stop(); }

AnimatorRecorderMode Animator::recorderMode() const {
    if (_playback) return AnimatorRecorderMode::Playback;
    if (_recorder.isRecording()) return AnimatorRecorderMode::Record;
    return AnimatorRecorderMode::Offline;
}

void Animator::startPlayback() {
    if (_recorder.empty()) {
        Log::warning("Animator on '" + gameObject().name() + "': nothing recorded to play back");
        return;
    }
    _recorder.stop();
    _playback = true;
    // step does not move this time on, so the pose stands still until setPlaybackTime is called.
    _playbackTime = _recorder.startTime();
}

// The layers did not advance during playback, so the next step goes on from where they stood.
void Animator::stopPlayback() { _playback = false; }

void Animator::setPlaybackTime(float seconds) {
    if (!_playback) {
        Log::warning("Animator on '" + gameObject().name() + "': playback time set outside playback mode");
        return;
    }
    // Held within the recorded span, then shown at once instead of at the next step.
    _playbackTime = std::clamp(seconds, _recorder.startTime(), _recorder.stopTime());
    applyPose(_recorder.poseAt(_playbackTime));
}

}  // namespace vx
