#include "content/sound/WhistleSounds.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/sound/Biquad.h"
#include "content/sound/Noise.h"
#include "content/sound/SoundTools.h"

namespace vx::sound {

namespace {
using Kind = Biquad::Kind;

struct Blast {
    float start, length;  // seconds
};

constexpr float kPeak = 0.6f;      // a 3 kHz tone sounds loud: kept below the other effects
constexpr float kRelease = 0.06f;  // seconds the tone takes to die once the breath stops

std::vector<float> whistle(std::initializer_list<Blast> blasts, std::uint32_t seed) {
    float end = 0.0f;
    for (const Blast& b : blasts) end = std::fmax(end, b.start + b.length + kRelease);
    std::vector<float> s(framesFor(end + 0.02f));
    Noise noise(seed);
    Biquad breath(Kind::BandPass, kRate, 2950.0f, 3.0f);
    Biquad hiss(Kind::HighPass, kRate, 6000.0f);
    Biquad drift(Kind::LowPass, kRate, 4.0f);  // slow unsteadiness of the blower's breath
    Biquad tone(Kind::LowPass, kRate, 9000.0f);
    float phase = 0.0f, trillPhase = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float env = 0.0f, since = 0.0f;
        for (const Blast& b : blasts) {
            const float on = smoothStep(t, b.start, 0.02f) * (1.0f - smoothStep(t, b.start + b.length, kRelease));
            if (on > env) {
                env = on;
                since = t - b.start;
            }
        }
        const float wobble = drift.process(noise.white()) * 40.0f;
        // The pea: a near-square flip between two pitches 9% apart, with a dip in level at each flip.
        trillPhase += (31.0f + 6.0f * wobble) / kRate;
        const float flip = std::tanh(3.0f * std::sin(kTwoPi * trillPhase)) / std::tanh(3.0f);
        const float onset = 1.0f - 0.07f * std::exp(-since / 0.025f);  // the pitch rises as the blow builds
        const float hz = 2950.0f * onset * (1.0f + 0.045f * flip + 0.004f * wobble);
        phase += hz / kRate;
        phase -= std::floor(phase);
        const float level = 1.0f - 0.3f * (0.5f + 0.5f * std::cos(kTwoPi * trillPhase * 2.0f));
        float x = std::sin(kTwoPi * phase) + 0.16f * std::sin(2.0f * kTwoPi * phase) +
                  0.05f * std::sin(3.0f * kTwoPi * phase);
        x *= level;
        x += 0.8f * breath.process(noise.white()) + 0.05f * hiss.process(noise.white());
        s[i] = tone.process(x * env);
    }
    return s;
}
}  // namespace

AudioClipPtr makeWhistle() { return finishEffect("whistle", 1, whistle({{0.0f, 0.5f}}, 61), kPeak); }

AudioClipPtr makeStartWhistle() { return finishEffect("startWistle", 1, whistle({{0.0f, 1.1f}}, 62), kPeak); }

AudioClipPtr makeGameIsFinishedWhistle() {
    return finishEffect("gameIsFinishedWistle", 1, whistle({{0.0f, 0.28f}, {0.42f, 0.28f}, {0.84f, 1.0f}}, 63), kPeak);
}

}  // namespace vx::sound
