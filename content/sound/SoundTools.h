#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vx::sound {

inline constexpr int kRate = 44100;  // every generated clip, frames per second
inline constexpr float kTwoPi = 6.2831853f;

inline std::size_t framesFor(float seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5f); }

// Envelope pieces, t in seconds: a rise over attack then an exponential fall with time constant tau.
float decay(float t, float tau);
float attackDecay(float t, float attack, float tau);
// 0 before start, a raised-cosine rise over rise seconds, 1 after.
float smoothStep(float t, float start, float rise);

// Finishing passes over interleaved samples.
void blockDc(std::vector<float>& samples, int channels);     // 10 Hz high-pass
void removeMean(std::vector<float>& samples, int channels);  // keeps a loop seamless
void fadeEdges(std::vector<float>& samples, int channels, float inSeconds, float outSeconds);
void normalizePeak(std::vector<float>& samples, float peak);
// samples holds loopFrames plus a tail; the tail is cross-faded (equal power) into the head and
// cut, so the last frame runs on into the first as if the sound had never stopped.
void foldLoop(std::vector<float>& samples, int channels, std::size_t loopFrames);

// A one-shot effect: DC blocked, edges faded so it starts and ends at silence, peak set.
AudioClipPtr finishEffect(std::string name, int channels, std::vector<float> samples, float peak);
// A loop: mean removed and peak set, nothing that would break the seam.
AudioClipPtr finishLoop(std::string name, int channels, std::vector<float> samples, float peak);

}  // namespace vx::sound
