#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace vx {

// The sound card through SDL_mixer: one mixer channel per voice, clips handed over as WAV files
// built in memory, a muted voice kept playing at channel volume 0.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;        // voices that can sound at once
    static constexpr int kRate = 44100;         // mixing rate, frames per second
    static constexpr int kBufferFrames = 1024;  // about 23 ms of latency

    // The device, or a null device when there is no sound card (the game then runs silent; this
    // is logged once per process).
    static std::unique_ptr<AudioDevice> open();

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* name() const override;
    VoiceId play(const AudioClipPtr& clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return _master; }

private:
    SdlAudioDevice() = default;
    struct Loaded {
        std::weak_ptr<AudioClip> clip;  // to tell a reused address from the same clip
        Mix_Chunk* chunk;
    };
    Mix_Chunk* chunkFor(const AudioClipPtr& clip);
    int channelOf(VoiceId voice) const;  // -1 when the voice has ended or been replaced

    std::unordered_map<const AudioClip*, Loaded> _chunks;
    std::array<VoiceId, kChannels> _channelVoice{};    // the voice each channel plays or last played
    std::array<AudioClipPtr, kChannels> _channelClip;  // keeps a playing clip (and its chunk) alive
    VoiceId _nextId = 0;
    float _master = 1.0f;
    bool _reportedFull = false;
};

}  // namespace vx
