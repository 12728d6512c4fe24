/*
 * Tracks the voices a source has started on the audio device, one for its clip and a list for
 * one-shots, and keeps their volume up to date. A source registers with the audio system on first
 * need; the system then calls refresh() each frame. Voice ids belong to the device that issued
 * them, so stop() has to run before that device is replaced.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

namespace vx {

void AudioSource::setVolume(float volume) { _volume = clamp01(volume); }
void AudioSource::setSpatialBlend(float blend) { _spatialBlend = clamp01(blend); }

void AudioSource::setDistances(float minDistance, float maxDistance) {
    // Keeps 0 < min <= max, which distanceGain() relies on when it clamps to this range and
    // divides by the result.
    _minDistance = std::max(minDistance, 0.01f);
    _maxDistance = std::max(maxDistance, _minDistance);
}

AudioSystem& AudioSource::system() {
    // addSource() sets _system, so this registers once, and play() works even before awake().
    if (!_system) Runtime::current().system<AudioSystem>().addSource(*this);
    return *_system;
}

void AudioSource::awake() {
    system();
    if (_playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
    AudioSystem& sys = system();
    AudioDevice& device = sys.device();
    if (_voice != kNoVoice) device.stop(_voice);
    // Cleared before the early return, so a play() that starts nothing leaves no stale id.
    _voice = kNoVoice;
    // A disabled source or one on a hidden object stays silent, as it would be stopped anyway.
    if (!_clip || !isActiveAndEnabled()) return;
    _voice = device.play(_clip, audibleVolume(), _loop);
    // No gain is negative, so the next refresh() is sure to push.
    _sentGain = -1.0f;
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = system().device().play(clip, audibleVolume() * scale, false);
    // The scale is kept because refresh() sends gain x scale: a gain of 0.5 and a scale of 0.5
    // give 0.25.
    if (voice != kNoVoice) _oneShots.push_back({voice, scale});
}

void AudioSource::stop() {
    if (!_system) return;
    AudioDevice& device = _system->device();
    if (_voice != kNoVoice) device.stop(_voice);
    for (const OneShot& s : _oneShots) device.stop(s.voice);
    forgetVoices();
}

bool AudioSource::isPlaying() const {
    if (!_system) return false;
    const AudioDevice& device = _system->device();
    if (_voice != kNoVoice && device.isPlaying(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&device](const OneShot& s) { return device.isPlaying(s.voice); });
}

float AudioSource::audibleVolume() const {
    if (_mute) return 0.0f;
    const AudioSystem* sys = _system ? _system : Runtime::current().findSystem<AudioSystem>();
    return _volume * (sys ? sys->distanceGain(*this) : 1.0f);
}

void AudioSource::refresh(AudioDevice& device, float gain) {
    // Ended voices are dropped before the gain is compared, so they go even in frames where it has
    // not changed.
    if (_voice != kNoVoice && !device.isPlaying(_voice)) _voice = kNoVoice;
    std::erase_if(_oneShots, [&device](const OneShot& s) { return !device.isPlaying(s.voice); });
    if (gain == _sentGain) return;
    if (_voice != kNoVoice) device.setVolume(_voice, gain);
    for (const OneShot& s : _oneShots) device.setVolume(s.voice, gain * s.scale);
    _sentGain = gain;
}

void AudioSource::forgetVoices() {
    _voice = kNoVoice;
    _oneShots.clear();
    _sentGain = -1.0f;
}

}  // namespace vx
