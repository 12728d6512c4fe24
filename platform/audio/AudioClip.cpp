/*
 * Converts sound between 16-bit PCM and floats and lets a device take over the sample memory. The
 * frame count is stored apart from the samples, so length survives lending. While lent, peak()
 * gives 0 and toPcm16() nothing, so PCM must be taken before lendSamples().
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {

// _frames reads the already moved-in _samples, so _samples must stay declared first. Initialisers
// run before the asserts, hence the divisor of at least 1.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)),
      _frames(_samples.size() / static_cast<std::size_t>(std::max(channels, 1))) {
    assert(sampleRate > 0 && (channels == 1 || channels == 2));
    assert(_samples.size() % static_cast<std::size_t>(channels) == 0 && "samples must hold whole frames");
}

AudioClip AudioClip::fromPcm16(std::string name, int sampleRate, int channels, const std::vector<std::int16_t>& pcm) {
    std::vector<float> samples(pcm.size());
    std::transform(pcm.begin(), pcm.end(), samples.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return AudioClip(std::move(name), sampleRate, channels, std::move(samples));
}

AudioClip AudioClip::unheard(std::string name, int sampleRate, int channels, std::size_t frames) {
    AudioClip clip(std::move(name), sampleRate, channels, {});
    clip._frames = frames;
    return clip;
}

float AudioClip::peak() const {
    float p = 0.0f;
    for (float s : _samples) p = std::max(p, std::fabs(s));
    return p;
}

void AudioClip::lendSamples() {
    _lent = true;
    // The swap releases the memory; clear() would keep the capacity.
    std::vector<float>().swap(_samples);
}

void AudioClip::giveBackSamples(std::vector<float> samples) {
    assert(_lent && samples.size() == _frames * static_cast<std::size_t>(_channels));
    _samples = std::move(samples);
    _lent = false;
}

std::vector<std::int16_t> AudioClip::toPcm16() const {
    std::vector<std::int16_t> pcm(_samples.size());
    std::transform(_samples.begin(), _samples.end(), pcm.begin(), [](float s) {
        // A sample of 1.0 scales to 32768, which overflows 16 bits, so it becomes 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s * 32768.0f, -32768.0f, 32767.0f)));
    });
    return pcm;
}

}  // namespace vx
