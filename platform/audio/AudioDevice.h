#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace vx {

// One playing clip on the device. 0 never names a voice.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// Where sound goes: a mixer that plays clips on voices. The audio system drives it; the game never
// talks to it directly. Volumes are 0..1; the master volume scales every voice.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual const char* name() const = 0;
    // Starts the clip from its beginning; kNoVoice when it cannot be played.
    virtual VoiceId play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    // True until a clip without loop has played to its end or the voice is stopped; a voice at
    // volume 0 is still playing.
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
    // Once a frame with the real seconds since the last call (a device with its own clock ignores it).
    virtual void update(float /*realSeconds*/) {}
};

}  // namespace vx
