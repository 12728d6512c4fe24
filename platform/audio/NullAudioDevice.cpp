/*
 * Simulates playback by counting time: update() moves each voice along and removes those that have
 * finished, so a voice is playing exactly as long as it is in the list. The play history and the
 * counters are kept apart and outlast the voices.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace vx {

VoiceId NullAudioDevice::play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return kNoVoice;
    // Incrementing first makes the first id 1, leaving 0 for kNoVoice.
    const VoiceId id = ++_nextId;
    _voices.push_back({id, clip, volume, loop, 0.0});
    // Dropping the oldest record before adding keeps the list within its reserved capacity.
    if (_plays.size() == kHistory) _plays.erase(_plays.begin());
    _plays.push_back({clip->name(), volume, loop, _time, id, clip});
    ++_playCount;
    return id;
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    for (Voice& v : _voices)
        if (v.id == voice) v.volume = volume;
}

void NullAudioDevice::stop(VoiceId voice) {
    // A voice that has already ended erases nothing and so adds 0 to the count.
    const auto n = std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
    _stopCount += n;
}

bool NullAudioDevice::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

void NullAudioDevice::update(float realSeconds) {
    _time += realSeconds;
    for (Voice& v : _voices) {
        v.position += realSeconds;
        const double length = v.clip->length();
        // A 2 s loop at 2.5 s wraps to 0.5 s; a zero length is skipped because fmod would give
        // NaN.
        if (v.loop && length > 0.0) v.position = std::fmod(v.position, length);
    }
    // A clip of zero length ends at the first update, whatever time has passed.
    std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.position >= v.clip->length(); });
}

float NullAudioDevice::volume(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0.0f;
}

float NullAudioDevice::position(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? static_cast<float>(v->position) : 0.0f;
}

const NullAudioDevice::Voice* NullAudioDevice::find(VoiceId voice) const {
    auto it = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == _voices.end() ? nullptr : &*it;
}

}  // namespace vx
