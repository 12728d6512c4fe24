#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

// A sound held in memory: interleaved PCM (left, right for stereo) as floats in -1..1. Clips never
// change once made, so one clip may sound on many voices at once.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // 16-bit PCM is widened to floats (full scale 32768).
    static AudioClip fromPcm16(std::string name, int sampleRate, int channels, const std::vector<std::int16_t>& pcm);
    // A clip known by its length alone, without samples: for a run with no device that could play
    // it, where a voice still lasts as long as the sound would.
    static AudioClip unheard(std::string name, int sampleRate, int channels, std::size_t frames);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _sampleRate; }  // frames per second: 44100 or 48000
    int channels() const { return _channels; }      // 1 mono, 2 stereo
    std::size_t frames() const { return _frames; }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(_sampleRate); }  // seconds
    bool empty() const { return _samples.empty(); }  // nothing to play (an unheard clip too)
    const std::vector<float>& samples() const { return _samples; }
    float peak() const;  // largest magnitude, 1.0 = full scale

    // Rounded to 16 bits, clamped at full scale.
    std::vector<std::int16_t> toPcm16() const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
    std::size_t _frames;  // of the samples, or of the sound an unheard clip stands for
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace vx
