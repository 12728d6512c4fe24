#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {

namespace {

template <class Key>
void insertKey(std::vector<Key>& keys, const Key& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Key& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time)
        *at = key;
    else
        keys.insert(at, key);
}

// Index i of the segment [keys[i], keys[i + 1]] holding t (t inside the keys' range) and the
// fraction u along it.
template <class Key>
std::size_t segmentOf(const std::vector<Key>& keys, float t, float& u) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float dt = keys[i + 1].time - keys[i].time;
    u = dt > 0.0f ? (t - keys[i].time) / dt : 1.0f;
    return i;
}

// The cubic Hermite weights of the two keys and their slopes (per second) a fraction u along a
// segment of dt seconds; the same for every track keyed at the same times.
struct HermiteWeights {
    float a = 0.0f, ma = 0.0f, b = 0.0f, mb = 0.0f;
};

HermiteWeights hermiteWeights(float dt, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return {2 * u3 - 3 * u2 + 1, dt * (u3 - 2 * u2 + u), -2 * u3 + 3 * u2, dt * (u3 - u2)};
}

// Cubic Hermite through a and b with slopes ma and mb.
template <class V>
V hermite(const V& a, const V& b, const V& ma, const V& mb, const HermiteWeights& w) {
    return a * w.a + ma * w.ma + b * w.b + mb * w.mb;
}

// Slope (per second) at key i of n, from its neighbours; flat at the ends of a clip that does not
// loop. A looping track's last key repeats its first, so across the seam the neighbours are the
// second key and the second-to-last one.
template <class V, class TimeOf, class ValueOf>
V slopeAt(std::size_t i, std::size_t n, bool loop, float length, TimeOf time, ValueOf value) {
    std::size_t prev = i - 1;
    std::size_t next = i + 1;
    float dt = 0.0f;
    if (i == 0 || i == n - 1) {
        if (!loop || n < 3) return V(0.0f);
        prev = n - 2;
        next = 1;
        dt = time(next) + length - time(prev);
    } else {
        dt = time(next) - time(prev);
    }
    return dt > 0.0f ? (value(next) - value(prev)) / dt : V(0.0f);
}

Vec4 asVec(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

// The slope of every key of a track, once its keys are known: sampling then only joins them.
void refreshSlopes(std::vector<PositionKey>& keys, bool loop, float length) {
    auto time = [&keys](std::size_t k) { return keys[k].time; };
    auto get = [&keys](std::size_t k) { return keys[k].position; };
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].slope = slopeAt<Vec3>(i, keys.size(), loop, length, time, get);
}

void refreshSlopes(std::vector<RotationKey>& keys, bool loop, float length) {
    auto time = [&keys](std::size_t k) { return keys[k].time; };
    auto get = [&keys](std::size_t k) { return asVec(keys[k].rotation); };
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].slope = slopeAt<Vec4>(i, keys.size(), loop, length, time, get);
}

// Where a time falls among a track's keys: on the first key, on the last, or between keys i and
// i + 1, with the weights of that point.
struct Segment {
    enum { First, Last, Between } at = First;
    std::size_t i = 0;
    HermiteWeights weights;
};

template <class Key>
Segment findSegment(const std::vector<Key>& keys, float t) {
    Segment s;
    if (keys.size() == 1 || t <= keys.front().time) return s;
    s.at = Segment::Last;
    if (t >= keys.back().time) return s;
    s.at = Segment::Between;
    float u = 0.0f;
    s.i = segmentOf(keys, t, u);
    s.weights = hermiteWeights(keys[s.i + 1].time - keys[s.i].time, u);
    return s;
}

Vec3 samplePositions(const std::vector<PositionKey>& keys, const Segment& s) {
    if (s.at == Segment::First) return keys.front().position;
    if (s.at == Segment::Last) return keys.back().position;
    const std::size_t i = s.i;
    return hermite(keys[i].position, keys[i + 1].position, keys[i].slope, keys[i + 1].slope, s.weights);
}

Vec3 samplePositions(const std::vector<PositionKey>& keys, float t) { return samplePositions(keys, findSegment(keys, t)); }

Quat sampleRotations(const std::vector<RotationKey>& keys, const Segment& s) {
    if (s.at == Segment::First) return keys.front().rotation;
    if (s.at == Segment::Last) return keys.back().rotation;
    const std::size_t i = s.i;
    // Keys are stored sign-aligned with their predecessor, so the 4-vectors can be splined directly.
    const Vec4 v = hermite(asVec(keys[i].rotation), asVec(keys[i + 1].rotation), keys[i].slope, keys[i + 1].slope, s.weights);
    const float len = glm::length(v);
    return len > 1e-8f ? Quat(v.w / len, v.x / len, v.y / len, v.z / len) : keys[i].rotation;
}

template <class A, class B>
bool sameTimes(const std::vector<A>& a, const std::vector<B>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const A& x, const B& y) { return x.time == y.time; });
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(length, 1e-4f)), _loop(loop) {}

void AnimationClip::addRotationKey(HumanBone bone, float time, const Quat& rotation) {
    auto& keys = _rotations[index(bone)];
    insertKey(keys, RotationKey{time, glm::normalize(rotation)});
    // Keep each key on the same side as the one before it, so splines take the short way round.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (glm::dot(keys[i - 1].rotation, keys[i].rotation) < 0.0f) keys[i].rotation = -keys[i].rotation;
    refreshSlopes(keys, _loop, _length);
    refreshSharedTimes();
}

void AnimationClip::addPoseKey(float time, const Pose& pose) {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) addRotationKey(humanBone(i), time, pose.rotations[i]);
    addHipsKey(time, pose.hipsPosition);
}

void AnimationClip::addHipsKey(float time, const Vec3& position) {
    insertKey(_hips, PositionKey{time, position});
    refreshSlopes(_hips, _loop, _length);
    refreshSharedTimes();
}

// Root tracks are read within one pass (rootDelta adds the whole passes), so they never join
// across the loop's seam.
void AnimationClip::addRootKey(float time, const Vec3& position, float yawDegrees) {
    insertKey(_rootPosition, PositionKey{time, position});
    insertKey(_rootYaw, PositionKey{time, Vec3(yawDegrees, 0.0f, 0.0f)});
    refreshSlopes(_rootPosition, false, _length);
    refreshSlopes(_rootYaw, false, _length);
}

void AnimationClip::addEvent(float time, std::string functionName) {
    _events.push_back({time, std::move(functionName)});
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::wrapTime(float time) const {
    if (!_loop) return std::clamp(time, 0.0f, _length);
    float t = std::fmod(time, _length);
    if (t < 0.0f) t += _length;
    return t;
}

void AnimationClip::refreshSharedTimes() {
    _sharedTimes = true;
    const std::vector<RotationKey>* first = nullptr;
    for (const auto& track : _rotations) {
        if (track.empty()) continue;
        if (!first) first = &track;
        _sharedTimes = _sharedTimes && sameTimes(*first, track);
    }
    if (first && !_hips.empty()) _sharedTimes = _sharedTimes && sameTimes(*first, _hips);
}

void AnimationClip::sample(float time, Pose& pose) const {
    const float t = wrapTime(time);
    // Tracks keyed at the same times (whole poses) are all in the same segment: found once.
    Segment shared;
    bool found = false;
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        const std::vector<RotationKey>& track = _rotations[i];
        if (track.empty()) continue;
        if (!_sharedTimes || !found) {
            shared = findSegment(track, t);
            found = true;
        }
        pose.rotations[i] = sampleRotations(track, shared);
    }
    if (!_hips.empty()) pose.hipsPosition = samplePositions(_hips, _sharedTimes && found ? shared : findSegment(_hips, t));
}

RootMotion AnimationClip::rootAt(float time) const {
    RootMotion r;
    if (_rootPosition.empty()) return r;
    r.position = samplePositions(_rootPosition, time);
    r.yaw = samplePositions(_rootYaw, time).x;
    return r;
}

RootMotion AnimationClip::rootDelta(float fromTime, float toTime) const {
    RootMotion d;
    if (_rootPosition.empty()) return d;
    auto unwrapped = [this](float t) {
        if (!_loop) return rootAt(std::clamp(t, 0.0f, _length));
        const float passes = std::floor(t / _length);
        const RootMotion whole = rootAt(_length);
        const RootMotion start = rootAt(0.0f);
        RootMotion r = rootAt(t - passes * _length);
        r.position += (whole.position - start.position) * passes;
        r.yaw += (whole.yaw - start.yaw) * passes;
        return r;
    };
    const RootMotion a = unwrapped(fromTime);
    const RootMotion b = unwrapped(toTime);
    d.position = b.position - a.position;
    d.yaw = b.yaw - a.yaw;
    return d;
}

AnimationClip AnimationClip::mirrored(std::string name) const {
    AnimationClip m(std::move(name), _length, _loop);
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        auto& target = m._rotations[index(mirrorBone(humanBone(i)))];
        target = _rotations[i];
        for (RotationKey& k : target) k.rotation = mirrorRotation(k.rotation);
        refreshSlopes(target, _loop, _length);
    }
    auto flipX = [](std::vector<PositionKey> keys, bool loop, float length) {
        for (PositionKey& k : keys) k.position.x = -k.position.x;
        refreshSlopes(keys, loop, length);
        return keys;
    };
    m._hips = flipX(_hips, _loop, _length);
    m._rootPosition = flipX(_rootPosition, false, _length);
    m._rootYaw = flipX(_rootYaw, false, _length);  // a turn to one side becomes the same turn to the other
    m._events = _events;
    m.refreshSharedTimes();
    return m;
}

void AnimationClip::collectClips(const AnimatorParameters&, float weight, std::vector<WeightedClip>& out) const {
    out.push_back({this, weight});
}

}  // namespace vx
