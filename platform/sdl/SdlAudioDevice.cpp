#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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
#ifndef __EMSCRIPTEN__
    quietAlsaErrors();  // a browser's sound has no ALSA below it
#endif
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
    int rate = kRate, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    device->_glide = format == AUDIO_S16SYS;
    device->_rate = rate;
    device->_outChannels = channels;
    for (Glide& g : device->_glides) {
        g.step = 1.0f / (kGlideSeconds * static_cast<float>(rate));
        g.channels = std::max(channels, 1);
    }
    Log::info(std::string("Sound on ") + device->name() + ", " + std::to_string(kChannels) + " channels");
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [key, loaded] : _chunks) {
        // A clip that lent us its samples gets them back from the chunk, which holds them
        // unchanged as 16 bits: any later device makes the same chunk of them.
        if (const AudioClipPtr clip = loaded.clip.lock(); clip && loaded.lent) {
            const auto* pcm = reinterpret_cast<const std::int16_t*>(loaded.chunk->abuf);
            std::vector<float> samples(loaded.chunk->alen / sizeof(std::int16_t));
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = pcm[i] / 32768.0f;
            clip->giveBackSamples(std::move(samples));
        }
        Mix_FreeChunk(loaded.chunk);
    }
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
    if (clip->samplesLent()) {
        Log::warning("Sound clip \"" + clip->name() + "\" is held by another sound device; it stays silent here");
        return nullptr;
    }
    const std::vector<std::uint8_t> wav = encodeWav(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::warning("Sound clip \"" + clip->name() + "\" could not be loaded: " + Mix_GetError());
        return nullptr;
    }
    // A clip the mixer took without converting it (16-bit stereo at the mixing rate: the crowd, the
    // music, the signals) lives on in the chunk as it was, so its floats, 15 MB in a duel with the
    // menu's music, are lent to the device until it closes instead of lying unused beside it.
    const std::size_t bytes = static_cast<std::size_t>(chunk->alen);
    const bool asItWas = _glide && _outChannels == 2 && clip->channels() == 2 && clip->sampleRate() == _rate &&
                         bytes == clip->frames() * 2 * sizeof(std::int16_t) && bytes <= wav.size() &&
                         std::memcmp(chunk->abuf, wav.data() + (wav.size() - bytes), bytes) == 0;
    if (asItWas) clip->lendSamples();
    _chunks.emplace(clip.get(), Loaded{clip, chunk, asItWas});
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
    if (_glide) {
        // A channel loses its effects when it stops, so each play brings its own; a sound starts at
        // its volume (every clip fades in from silence itself).
        Glide& glide = _glides[channel];
        glide.volume = clamp01(volume);
        glide.target = glide.gain = glide.volume * _master;
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, &SdlAudioDevice::applyGlide, nullptr, &glide);
        Mix_Volume(channel, MIX_MAX_VOLUME);
    } else {
        Mix_Volume(channel, mixVolume(volume));
    }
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
    if (channel < 0) return;
    if (_glide) {
        _glides[channel].volume = clamp01(volume);
        _glides[channel].target = _glides[channel].volume * _master;
    } else {
        Mix_Volume(channel, mixVolume(volume));
    }
}

void SdlAudioDevice::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    _channelVoice[channel] = kNoVoice;
    _glides[channel].volume = 0.0f;  // stays silent through a change of the master volume
    if (!_glide) {
        Mix_HaltChannel(channel);
        return;
    }
    // Fade to silence, then let the channel go; until then it is busy and keeps its clip. The
    // mixer works a buffer ahead, so the channel is held for two buffers and the fade.
    _glides[channel].target = 0.0f;
    constexpr float holdSeconds = 2.0f * kBufferFrames / kRate + kGlideSeconds;
    Mix_ExpireChannel(channel, static_cast<int>(holdSeconds * 1000.0f) + 1);
}

void SdlAudioDevice::applyGlide(int /*channel*/, void* stream, int bytes, void* data) {
    Glide& glide = *static_cast<Glide*>(data);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / glide.channels;
    const float target = glide.target.load(std::memory_order_relaxed);
    float gain = glide.gain.load(std::memory_order_relaxed);
    for (int f = 0; f < frames; ++f) {
        if (gain < target)
            gain = std::min(gain + glide.step, target);
        else if (gain > target)
            gain = std::max(gain - glide.step, target);
        for (int c = 0; c < glide.channels; ++c) {
            std::int16_t& s = samples[f * glide.channels + c];
            s = static_cast<std::int16_t>(std::lround(static_cast<float>(s) * gain));
        }
    }
    glide.gain.store(gain, std::memory_order_relaxed);
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::setMasterVolume(float volume) {
    _master = clamp01(volume);
    if (!_glide) {
        Mix_MasterVolume(mixVolume(_master));
        return;
    }
    // The master volume rides on every channel's glide: an advertisement's silence fades in and out.
    for (Glide& g : _glides) g.target = g.volume * _master;
}

}  // namespace vx
