#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace vx {

class AudioListener;
class AudioSource;

// The audio facility of a runtime: owns the device (a null device until the app installs a real
// one) and, once a frame after the after-frame hooks, pushes every source's volume (mute, distance
// to the listener) to its voices and advances the device by the real time that passed.
class AudioSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Audio;

    explicit AudioSystem(Runtime& runtime);

    AudioDevice& device() { return *_device; }
    // Replaces the device; what played on the old one is silenced and forgotten by its sources.
    void setDevice(std::unique_ptr<AudioDevice> device);

    float listenerVolume() const { return _listenerVolume; }
    void setListenerVolume(float volume);
    const AudioListener* listener() const;  // the first enabled one on a shown object, or null
    // Gain of a source from its spatial blend and its distance to the listener (1 with no listener).
    float distanceGain(const AudioSource& source) const;

    void render() override;
    void componentDestroyed(Component& component) override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void addSource(AudioSource& source);
    void addListener(AudioListener& listener);

    Runtime& _runtime;
    std::unique_ptr<AudioDevice> _device;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    float _listenerVolume = 1.0f;
};

}  // namespace vx
