#pragma once

#include <cstddef>
#include <vector>

#include "platform/anim/Pose.h"

namespace vx {

// The frames an animator shows while it records, kept for playback: one pose per animation step,
// stamped with the seconds since recording started.
class AnimatorRecorder {
public:
    // Clears what was recorded and starts at time 0 with `first`. frameLimit 0 keeps every frame;
    // otherwise only the latest frameLimit frames are kept.
    void start(const Pose& first, int frameLimit);
    // The memory start() takes for that limit, taken now.
    void reserve(int frameLimit) {
        _frames.reserve(frameLimit > 0 ? static_cast<std::size_t>(frameLimit) : kReserveFrames);
    }
    void stop() { _recording = false; }
    bool isRecording() const { return _recording; }
    // Appends the pose shown after dt more seconds (a step of 0 seconds replaces the last frame).
    void record(float dt, const Pose& pose);

    bool empty() const { return _count == 0; }
    std::size_t frameCount() const { return _count; }
    // Seconds since recording started of the first and the last kept frame; -1 before any recording.
    float startTime() const;
    float stopTime() const;
    // The pose at a time in [startTime, stopTime] (clamped), blended between the frames around it.
    Pose poseAt(float time) const;

private:
    struct Frame {
        float time = 0.0f;
        Pose pose;
    };
    const Frame& frame(std::size_t i) const { return _frames[(_first + i) % _frames.size()]; }

    static constexpr std::size_t kReserveFrames = 1800;  // 30 s at 60 fps without reallocating

    std::vector<Frame> _frames;  // a ring when limited
    std::size_t _first = 0;      // oldest kept frame in the ring
    std::size_t _count = 0;
    std::size_t _limit = 0;      // 0: none
    float _clock = 0.0f;         // seconds since start
    bool _recording = false;
    bool _started = false;
};

}  // namespace vx
