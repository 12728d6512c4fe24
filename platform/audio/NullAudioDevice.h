#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace vx {

// One play request as the null device heard it.
struct PlayRecord {
    std::string_view clip;  // the clip's name, kept alive by source
    float volume = 0.0f;
    bool loop = false;
    double time = 0.0;  // device seconds when it started
    VoiceId voice = kNoVoice;
    AudioClipPtr source;
};

// A device without sound: voices run on a clock advanced by update(), and every play is recorded so
// tests and headless runs can see what would have sounded.
class NullAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t kHistory = 1024;  // plays kept; older ones are dropped

    // A play takes no memory, even the first.
    NullAudioDevice() {
        _voices.reserve(32);  // more than a scene sounds at once
        _plays.reserve(kHistory);
    }

    const char* name() const override { return "null"; }
    VoiceId play(const AudioClipPtr& clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override { _master = volume; }
    float masterVolume() const override { return _master; }
    void update(float realSeconds) override;

    const std::vector<PlayRecord>& plays() const { return _plays; }  // oldest first
    std::size_t playCount() const { return _playCount; }             // every play since the start
    std::size_t stopCount() const { return _stopCount; }             // stop() calls that ended a voice
    double time() const { return _time; }
    // The voice's own volume, and what would reach the speakers (times the master); 0 when not playing.
    float volume(VoiceId voice) const;
    float audibleVolume(VoiceId voice) const { return volume(voice) * _master; }
    float position(VoiceId voice) const;  // seconds into its clip
    std::size_t playingCount() const { return _voices.size(); }

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        float volume;
        bool loop;
        double position;  // seconds into the clip
    };
    const Voice* find(VoiceId voice) const;

    std::vector<Voice> _voices;  // playing only
    std::vector<PlayRecord> _plays;
    std::size_t _playCount = 0;
    std::size_t _stopCount = 0;
    VoiceId _nextId = 0;
    double _time = 0.0;
    float _master = 1.0f;
};

}  // namespace vx
