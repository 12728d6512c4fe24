/*
 * Stores poses with their times and plays them back by binary search and blending. start() resets
 * the state and records the first pose; record() then appends or overwrites, and reads go through
 * frame(), which turns an index in time order into a ring slot.
 */
#include "platform/anim/AnimatorRecorder.h"

#include <algorithm>

namespace vx {

void AnimatorRecorder::start(const Pose& first, int frameLimit) {
    _limit = frameLimit > 0 ? static_cast<std::size_t>(frameLimit) : 0;
    _frames.clear();
    _frames.reserve(_limit > 0 ? _limit : kReserveFrames);
    _first = 0;
    _count = 0;
    _clock = 0.0f;
    _recording = true;
    _started = true;
    record(0.0f, first);
}

void AnimatorRecorder::record(float dt, const Pose& pose) {
    if (!_recording) return;
    _clock += dt;
    // The count check lets start() append its first frame with a step of 0. A replaced frame keeps
    // its time stamp.
    if (_count > 0 && dt <= 0.0f) {
        Frame& last = _frames[(_first + _count - 1) % _frames.size()];
        last.pose = pose;
        return;
    }
    if (_limit == 0 || _count < _limit) {
        _frames.push_back({_clock, pose});
        ++_count;
        return;
    }
    // When full, the oldest slot is reused: with a limit of 3, the fourth frame lands in slot 0
    // and the time order becomes slots 1, 2, 0.
    _frames[_first] = {_clock, pose};
    _first = (_first + 1) % _frames.size();
}

float AnimatorRecorder::startTime() const { return _started && _count > 0 ? frame(0).time : -1.0f; }

float AnimatorRecorder::stopTime() const { return _started && _count > 0 ? frame(_count - 1).time : -1.0f; }

Pose AnimatorRecorder::poseAt(float time) const {
    if (_count == 0) return Pose();
    if (time <= frame(0).time) return frame(0).pose;
    if (time >= frame(_count - 1).time) return frame(_count - 1).pose;
    // Frames are in time order: find the first one after `time`.
    std::size_t lo = 0;
    std::size_t hi = _count - 1;
    // Each step keeps frame(lo).time <= time < frame(hi).time, so the two end up as neighbours
    // around the time.
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (frame(mid).time <= time)
            lo = mid;
        else
            hi = mid;
    }
    const Frame& a = frame(lo);
    const Frame& b = frame(hi);
    Pose p = a.pose;
    const float span = b.time - a.time;
    p.mixToward(b.pose, span > 0.0f ? (time - a.time) / span : 1.0f);
    return p;
}

}  // namespace vx
