/*
 * Measures a clip's loudest 0.4 s and scales a copy of the clip to a wanted loudness under a peak
 * limit. Each channel runs through the shelf and then the high-pass, the squared results go into a
 * running sum, and the window with the most energy gives the level. withLoudness turns that level
 * into one gain for all channels, which keeps the stereo balance.
 */
#include "content/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::sound {

namespace {

constexpr double kPi = 3.14159265358979;
// Also the mark withLoudness tests for: a silent clip has no level to scale from.
constexpr float kSilence = -200.0f;

// Direct form I in double precision: the K-weighting's low corner sits near 38 Hz.
struct Stage {
    // Coefficients are already divided by a0. The factories set only these five, and the history
    // starts at zero.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The head's high-frequency boost: a +4 dB shelf above about 1.7 kHz.
Stage shelf(double rate) {
    // The coefficients are worked out from the clip's own rate, so the curve is not tied to one
    // sample rate.
    const double gainDb = 3.99984385397, q = 0.7071752369554193, f = 1681.9744509555319;
    const double k = std::tan(kPi * f / rate), vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The ear's weak bass: a high-pass near 38 Hz.
Stage highPass(double rate) {
    const double q = 0.5003270373253953, f = 38.13547087613982;
    const double k = std::tan(kPi * f / rate), a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

float loudestMoment(const AudioClip& clip) {
    const std::size_t frames = clip.frames(), channels = static_cast<std::size_t>(clip.channels());
    if (frames == 0) return kSilence;
    // Weighted energy per frame, summed over the speakers; running sums give every window at once.
    std::vector<double> sum(frames + 1, 0.0);
    // The filters hold history, so every channel needs its own pair.
    std::vector<Stage> shelves(channels, shelf(clip.sampleRate())), passes(channels, highPass(clip.sampleRate()));
    // Doubling the energy raises a mono clip's reading by about 3 dB.
    const double speakers = channels == 1 ? 2.0 : 1.0;
    for (std::size_t f = 0; f < frames; ++f) {
        double e = 0.0;
        for (std::size_t c = 0; c < channels; ++c) {
            const double y = passes[c].process(shelves[c].process(clip.samples()[f * channels + c]));
            e += y * y;
        }
        // The energy of frames a up to, not including, b is sum[b] - sum[a]; the leading zero
        // makes this work from frame 0.
        sum[f + 1] = sum[f] + e * speakers;
    }
    const std::size_t window = static_cast<std::size_t>(0.4 * clip.sampleRate());
    const std::size_t hop = std::max<std::size_t>(window / 8, 1);  // 50 ms
    double loudest = 0.0;
    if (frames <= window) {
        loudest = sum[frames];
    } else {
        for (std::size_t a = 0; a + window <= frames; a += hop) loudest = std::max(loudest, sum[a + window] - sum[a]);
        // The hops may stop short of the end, so the last full window is checked on its own.
        loudest = std::max(loudest, sum[frames] - sum[frames - window]);
    }
    // Divides by the full window even for a shorter clip: a steady sound lasting 0.2 s reads 3 dB
    // lower than one filling the window.
    const double meanSquare = loudest / static_cast<double>(window);
    return meanSquare > 0.0 ? static_cast<float>(-0.691 + 10.0 * std::log10(meanSquare)) : kSilence;
}

AudioClipPtr withLoudness(const AudioClip& clip, float lufs, float maxPeak) {
    const float now = loudestMoment(clip), peak = clip.peak();
    // From -20 to -14 LUFS is 6 dB, a gain of about 2. With a peak of 0.6 and maxPeak 0.9 the next
    // line cuts that to 1.5.
    float gain = now > kSilence ? std::pow(10.0f, (lufs - now) / 20.0f) : 1.0f;
    if (peak > 0.0f) gain = std::min(gain, maxPeak / peak);
    std::vector<float> samples = clip.samples();
    for (float& s : samples) s *= gain;
    return std::make_shared<AudioClip>(clip.name(), clip.sampleRate(), clip.channels(), std::move(samples));
}

}  // namespace vx::sound
