#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/sdl/AlsaQuiet.h"

namespace vx {

namespace {
int mixVolume(float volume) { return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::open() {
    std::string failure;
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
    } else if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        failure = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!failure.empty()) {
        static bool reported = false;
        if (!reported) Log::warning("No sound device (" + failure + "): the game runs silent");
        reported = true;
        return std::make_unique<NullAudioDevice>();
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Log::info(std::string("Sound on ") + device->name() + ", " + std::to_string(kChannels) + " channels");
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [key, loaded] : _chunks) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioDevice::name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "SDL";
}

Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClipPtr& clip) {
    auto it = _chunks.find(clip.get());
    if (it != _chunks.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // The old clip is gone and no channel holds it, so nothing plays its chunk.
        Mix_FreeChunk(it->second.chunk);
        _chunks.erase(it);
    }
    const std::vector<std::uint8_t> wav = encodeWav(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::warning("Sound clip \"" + clip->name() + "\" could not be loaded: " + Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(clip.get(), Loaded{clip, chunk});
    return chunk;
}

VoiceId SdlAudioDevice::play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->empty()) return kNoVoice;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return kNoVoice;
    // Pick the free channel ourselves so its volume is set before the first sample sounds.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) {
        if (!_reportedFull) Log::warning("All sound channels are busy; a sound was dropped");
        _reportedFull = true;
        return kNoVoice;
    }
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
    _channelVoice[channel] = ++_nextId;
    _channelClip[channel] = clip;
    return _nextId;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (_channelVoice[c] == voice) return c;
    return -1;
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioDevice::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[channel] = kNoVoice;
    _channelClip[channel].reset();
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::setMasterVolume(float volume) {
    _master = clamp01(volume);
    Mix_MasterVolume(mixVolume(_master));
}

}  // namespace vx
