#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace vx {

// The sound card through SDL_mixer: one mixer channel per voice, clips handed over as WAV files
// built in memory, a muted voice kept playing at volume 0. Volume changes and stops glide over a few
// milliseconds on the mixer's thread, so a mute or a sound cut off to restart never clicks.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;            // voices that can sound at once
    static constexpr int kRate = 44100;             // mixing rate, frames per second
    static constexpr int kBufferFrames = 1024;      // about 23 ms of latency
    static constexpr float kGlideSeconds = 0.005f;  // a volume change from 0 to full, or back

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
    // The gain of one channel as the mixer applies it, sample by sample.
    struct Glide {
        float volume = 0.0f;              // the voice's own, as the game set it
        std::atomic<float> target{0.0f};  // volume times the master volume
        std::atomic<float> gain{0.0f};    // where the last mixed sample got to
        float step = 0.0f;                // gain change per frame at most
        int channels = 2;                 // of the mixer's output
    };
    static void applyGlide(int channel, void* stream, int bytes, void* glide);

    SdlAudioDevice() = default;
    struct Loaded {
        std::weak_ptr<AudioClip> clip;  // to tell a reused address from the same clip
        Mix_Chunk* chunk;
        bool lent = false;  // the clip's samples are with us: the chunk holds them as they were
    };
    Mix_Chunk* chunkFor(const AudioClipPtr& clip);
    int channelOf(VoiceId voice) const;  // -1 when the voice has ended or been replaced

    std::unordered_map<const AudioClip*, Loaded> _chunks;
    std::array<VoiceId, kChannels> _channelVoice{};  // the voice each channel plays or last played
    // Keeps a clip (and its chunk) alive while its channel plays, fading out included, until the
    // channel is used again.
    std::array<AudioClipPtr, kChannels> _channelClip;
    std::array<Glide, kChannels> _glides;
    bool _glide = false;  // the mixer's output is 16-bit, which the glide is written for
    int _rate = kRate, _outChannels = 2;  // the mixer's, as opened
    VoiceId _nextId = 0;
    float _master = 1.0f;
    bool _reportedFull = false;
};

}  // namespace vx
