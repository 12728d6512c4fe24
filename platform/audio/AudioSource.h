#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace vx {

class AudioSystem;

// Plays a clip from its scene object: once or looping, plus any number of one-shots over it. A muted
// source keeps playing silently, so unmuting brings a loop back at its current position. With a
// spatial blend above 0 the sound fades with distance to the audio listener.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return _clip; }
    void setClip(AudioClipPtr clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }  // taken by the next play()
    float volume() const { return _volume; }
    void setVolume(float volume);  // clamped to 0..1
    bool mute() const { return _mute; }
    void setMute(bool mute) { _mute = mute; }
    float spatialBlend() const { return _spatialBlend; }
    void setSpatialBlend(float blend);  // clamped to 0..1
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool play) { _playOnAwake = play; }
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }
    void setDistances(float minDistance, float maxDistance);

    // Starts the clip from its beginning, cutting off its own earlier play. No clip: nothing sounds.
    void play();
    // Plays another clip once over whatever plays, at volume x volumeScale; stop() ends it too.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void stop();
    // The clip or a one-shot is still sounding (muted counts as sounding).
    bool isPlaying() const;
    // What the device is told for the clip: volume, mute and distance to the listener together.
    float audibleVolume() const;
    // A reference for those who keep a source they do not own: it locks to null once the source has
    // been freed (check isDestroyed() too, for one destroyed earlier in the frame).
    std::weak_ptr<AudioSource> weakRef() { return std::shared_ptr<AudioSource>(_lifetime, this); }

    void awake() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    AudioSystem& system();
    void refresh(AudioDevice& device, float gain);  // pushes the gain to every voice, drops ended ones
    void forgetVoices();

    // designer values
    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    float _spatialBlend = 0.0f;  // 0 plain stereo, 1 fully positioned in 3D
    bool _playOnAwake = false;
    float _minDistance = 1.0f;    // metres within which a 3D sound is at full volume
    float _maxDistance = 500.0f;  // metres beyond which it fades no further

    // run-time state
    AudioSystem* _system = nullptr;
    VoiceId _voice = kNoVoice;
    float _sentGain = -1.0f;  // the gain last pushed to the voices
    std::vector<OneShot> _oneShots;
    std::shared_ptr<char> _lifetime = std::make_shared<char>();  // dies with the source; weakRef() watches it
};

}  // namespace vx
