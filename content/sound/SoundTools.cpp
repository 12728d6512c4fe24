/*
 * Envelope curves for the generators and the finishing passes that turn raw interleaved samples
 * into clips. One-shot sounds end in finishEffect(), loops in finishLoop(), and foldLoop() closes
 * a loop's seam beforehand. The passes work in place and expect the sample count to be a multiple
 * of channels.
 */
#include "content/sound/SoundTools.h"

#include <algorithm>
#include <cmath>

namespace vx::sound {

float decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

float attackDecay(float t, float attack, float tau) {
    // Times before the note give silence, so callers can pass t relative to a start that has not
    // come yet.
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float smoothStep(float t, float start, float rise) {
    if (t <= start) return 0.0f;
    if (t >= start + rise) return 1.0f;
    return 0.5f - 0.5f * std::cos(3.14159265f * (t - start) / rise);
}

void blockDc(std::vector<float>& samples, int channels) {
    // The pole sits just under 1, about 0.9986 at 44100 Hz; closer to 1 would lower the corner
    // frequency.
    const float r = 1.0f - kTwoPi * 10.0f / kRate;
    for (int c = 0; c < channels; ++c) {
        float x1 = 0.0f, y1 = 0.0f;
        for (std::size_t i = c; i < samples.size(); i += channels) {
            // Needs the unfiltered previous input, so x1 is saved before the sample is
            // overwritten.
            const float y = samples[i] - x1 + r * y1;
            x1 = samples[i];
            samples[i] = y1 = y;
        }
    }
}

void removeMean(std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / channels;
    if (frames == 0) return;
    for (int c = 0; c < channels; ++c) {
        // Summed in double, since a float total over hundreds of thousands of samples would lose
        // the small ones.
        double sum = 0.0;
        for (std::size_t i = c; i < samples.size(); i += channels) sum += samples[i];
        const auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t i = c; i < samples.size(); i += channels) samples[i] -= mean;
    }
}

void fadeEdges(std::vector<float>& samples, int channels, float inSeconds, float outSeconds) {
    const std::size_t frames = samples.size() / channels;
    // Each fade is limited to the clip's length, so a very short clip does not index outside the
    // buffer.
    const std::size_t in = std::min(framesFor(inSeconds), frames), out = std::min(framesFor(outSeconds), frames);
    for (std::size_t f = 0; f < in; ++f) {
        const float g = 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(f) / static_cast<float>(in));
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= g;
    }
    for (std::size_t k = 0; k < out; ++k) {
        // k = 0 is the last frame: exactly silent.
        const float g = 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(k) / static_cast<float>(out));
        for (int c = 0; c < channels; ++c) samples[(frames - 1 - k) * channels + c] *= g;
    }
}

void normalizePeak(std::vector<float>& samples, float peak) {
    float p = 0.0f;
    for (float s : samples) p = std::max(p, std::fabs(s));
    // A silent or empty clip is left alone; the gain would otherwise divide by zero.
    if (p <= 0.0f) return;
    const float g = peak / p;
    for (float& s : samples) s *= g;
}

void foldLoop(std::vector<float>& samples, int channels, std::size_t loopFrames) {
    // samples must hold at least loopFrames frames, because this unsigned subtraction would wrap
    // round.
    const std::size_t tail = samples.size() / channels - loopFrames;
    for (std::size_t f = 0; f < tail; ++f) {
        // Sampled at mid-frame: a tail of 4 gives 0.125, 0.375, 0.625 and 0.875. The first frame
        // is thus almost all tail, the natural successor of the loop's last frame.
        const float x = (static_cast<float>(f) + 0.5f) / static_cast<float>(tail);
        const float head = std::sin(0.5f * 3.14159265f * x), carry = std::cos(0.5f * 3.14159265f * x);
        for (int c = 0; c < channels; ++c) {
            float& s = samples[f * channels + c];
            s = s * head + samples[(loopFrames + f) * channels + c] * carry;
        }
    }
    samples.resize(loopFrames * channels);
}

AudioClipPtr finishEffect(std::string name, int channels, std::vector<float> samples, float peak) {
    // The order matters: the filter can leave the ends off zero, so the fades follow it, and both
    // change the peak, so the gain comes last.
    blockDc(samples, channels);
    fadeEdges(samples, channels, 0.0005f, 0.01f);
    normalizePeak(samples, peak);
    return std::make_shared<AudioClip>(std::move(name), kRate, channels, std::move(samples));
}

AudioClipPtr finishLoop(std::string name, int channels, std::vector<float> samples, float peak) {
    // One constant offset and one gain per channel treat both sides of the seam alike, whereas a
    // filter starting from rest or an edge fade would leave a step or a gap.
    removeMean(samples, channels);
    normalizePeak(samples, peak);
    return std::make_shared<AudioClip>(std::move(name), kRate, channels, std::move(samples));
}

}  // namespace vx::sound
