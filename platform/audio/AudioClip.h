#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

// A sound held in memory: interleaved PCM (left, right for stereo) as floats in -1..1. Clips never
// change once made, so one clip may sound on many voices at once; only a device that holds a clip
// in a form of its own may take the samples while it has them (see lendSamples()).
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
    bool empty() const { return _samples.empty() && !_lent; }  // nothing to play (an unheard clip too)
    // Empty while the samples are lent to a device.
    const std::vector<float>& samples() const { return _samples; }
    float peak() const;  // largest magnitude, 1.0 = full scale

    // Rounded to 16 bits, clamped at full scale.
    std::vector<std::int16_t> toPcm16() const;

    // For a device that keeps the clip as 16-bit PCM of its own (a window's mixer): the floats would
    // lie unused beside it for the rest of the run, so they are let go while it has the clip, and it
    // gives them back (its 16-bit samples widened again) when it closes. The clip keeps its shape
    // and counts as playable meanwhile.
    void lendSamples();
    void giveBackSamples(std::vector<float> samples);
    bool samplesLent() const { return _lent; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
    std::size_t _frames;  // of the samples, or of the sound an unheard clip stands for
    bool _lent = false;   // the samples are with a device
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace vx
