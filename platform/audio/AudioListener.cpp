/*
 * Forwards to the current runtime's audio system, which holds both the volume and the list of
 * listeners; the component keeps no state.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

namespace vx {

float AudioListener::volume() { return Runtime::current().system<AudioSystem>().listenerVolume(); }

void AudioListener::setVolume(float volume) { Runtime::current().system<AudioSystem>().setListenerVolume(volume); }

void AudioListener::awake() { Runtime::current().system<AudioSystem>().addListener(*this); }

}  // namespace vx
