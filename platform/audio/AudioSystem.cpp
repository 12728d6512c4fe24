/*
 * Connects sources and listeners to one output device. Components register themselves in lists of
 * raw pointers, and componentDestroyed() has to take them off again, since render() walks the
 * sources without checking them. The listener volume goes to the device as its master volume,
 * apart from the gain worked out for each source.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"

namespace vx {

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime), _device(std::make_unique<NullAudioDevice>()) {
    _sources.reserve(64);  // a scene's sources, so the first plays of its sounds take no memory for the list
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    // Runs while the old device still exists, because stop() passes it the voice ids it issued.
    for (AudioSource* s : _sources) s->stop();
    // Null falls back to the silent device, so _device can be dereferenced without a check.
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    _device->setMasterVolume(_listenerVolume);
}

void AudioSystem::setListenerVolume(float volume) {
    _listenerVolume = clamp01(volume);
    _device->setMasterVolume(_listenerVolume);
}

const AudioListener* AudioSystem::listener() const {
    for (AudioListener* l : _listeners)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

float AudioSystem::distanceGain(const AudioSource& source) const {
    if (source._spatialBlend <= 0.0f) return 1.0f;
    const AudioListener* ears = listener();
    if (!ears) return 1.0f;
    // Inverse-distance fall-off: full volume inside minDistance, half at twice it, and no further
    // fading past maxDistance.
    const float d = glm::distance(source.transform().position(), ears->transform().position());
    // With distances 2 and 10, a source 4 away gets 2/4 = 0.5 and one 50 away gets 2/10 = 0.2; a
    // blend of 0.5 turns that 0.2 into 0.6.
    const float fallOff = source._minDistance / std::clamp(d, source._minDistance, source._maxDistance);
    return lerpUnclamped(1.0f, fallOff, source._spatialBlend);
}

void AudioSystem::render() {
    // Volumes go out first, so the device advances with this frame's gains.
    for (AudioSource* s : _sources) s->refresh(*_device, s->audibleVolume());
    _device->update(_runtime.time().unscaledDeltaTime);
}

void AudioSystem::componentDestroyed(Component& component) {
    if (auto* source = dynamic_cast<AudioSource*>(&component)) {
        // stop() does nothing without _system, so it has to come before the pointer is cleared.
        source->stop();
        source->_system = nullptr;
        std::erase(_sources, source);
    } else if (auto* ears = dynamic_cast<AudioListener*>(&component)) {
        std::erase(_listeners, ears);
    }
}

void AudioSystem::addSource(AudioSource& source) {
    source._system = this;
    _sources.push_back(&source);
}

void AudioSystem::addListener(AudioListener& listener) {
    // The order of adding matters: listener() takes the first active one.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

}  // namespace vx
