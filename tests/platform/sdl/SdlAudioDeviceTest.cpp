#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace vx;

namespace {

// A 440 Hz tone at half scale.
AudioClipPtr tone(float seconds, int rate = 44100) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / rate);
    return std::make_shared<AudioClip>("tone", rate, 1, std::move(s));
}

// Stereo noise-free chords, left and right apart, at a rate.
AudioClipPtr stereo(float seconds, int rate) {
    std::vector<float> s(2 * static_cast<std::size_t>(seconds * rate));
    for (std::size_t f = 0; 2 * f < s.size(); ++f) {
        s[2 * f] = 0.4f * std::sin(6.2831853f * 330.0f * static_cast<float>(f) / rate);
        s[2 * f + 1] = -0.3f * std::sin(6.2831853f * 550.0f * static_cast<float>(f) / rate);
    }
    return std::make_shared<AudioClip>("chord", rate, 2, std::move(s));
}

// Sets an environment variable for the life of the test, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_had)
            setenv(_name, _old.c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndPlaysStopsAndLoops) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::open();
    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr);
    EXPECT_STREQ(device->name(), "dummy");

    const AudioClipPtr clip = tone(0.1f);
    const VoiceId once = device->play(clip, 0.5f, false);
    const VoiceId looped = device->play(tone(0.05f, 48000), 0.0f, true);  // muted, converted from 48 kHz
    ASSERT_NE(once, kNoVoice);
    ASSERT_NE(looped, kNoVoice);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(device->isPlaying(once));
    EXPECT_TRUE(device->isPlaying(looped));
    device->setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(device->masterVolume(), 0.25f);

    // The dummy driver consumes sound in real time; give a loaded machine up to 5 s.
    for (int i = 0; i < 250 && device->isPlaying(once); ++i) SDL_Delay(20);
    EXPECT_FALSE(device->isPlaying(once));
    EXPECT_TRUE(device->isPlaying(looped));  // a muted loop keeps playing
    device->stop(looped);
    EXPECT_FALSE(device->isPlaying(looped));
    EXPECT_EQ(device->play(nullptr, 1.0f, false), kNoVoice);
}

TEST(SdlAudioDeviceTest, MoreVoicesThanChannelsDropsTheExtraOnesOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::open();
    const AudioClipPtr clip = tone(1.0f);
    LogCapture log;
    for (int i = 0; i < SdlAudioDevice::kChannels; ++i) ASSERT_NE(device->play(clip, 1.0f, true), kNoVoice) << i;
    EXPECT_EQ(device->play(clip, 1.0f, false), kNoVoice);
    EXPECT_EQ(device->play(clip, 1.0f, false), kNoVoice);
    EXPECT_EQ(log.count("All sound channels are busy; a sound was dropped"), 1u);
}

TEST(SdlAudioDeviceTest, WithoutASoundCardTheGameRunsSilentAndSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    std::unique_ptr<AudioDevice> first = SdlAudioDevice::open();
    std::unique_ptr<AudioDevice> second = SdlAudioDevice::open();
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(second.get()), nullptr);
    std::size_t lines = 0;
    for (const std::string& line : log.lines())
        lines += line.starts_with("No sound device (") && line.ends_with("): the game runs silent");
    EXPECT_EQ(lines, 1u);
}

TEST(SdlAudioDeviceTest, TheDiskDriverRecordsWhatASourcePlayed) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("valdorix-disk-audio-" + std::to_string(::getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
        Runtime rt;
        rt.system<AudioSystem>().setDevice(SdlAudioDevice::open());
        ASSERT_STREQ(rt.system<AudioSystem>().device().name(), "disk");
        AudioSource& source = GameObject::create("Speaker").addComponent<AudioSource>();
        source.setClip(tone(0.3f));
        source.play();
        // Frames at real speed until the clip has been mixed (the driver writes each buffer it
        // mixes); at most 5 s on a loaded machine.
        for (int i = 0; i < 250 && source.isPlaying(); ++i) {
            rt.tick(0.02f);
            SDL_Delay(20);
        }
        EXPECT_FALSE(source.isPlaying());
    }  // closing the device closes the file
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> pcm((std::filesystem::file_size(file) + 1) / 2);
    in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    std::filesystem::remove(file);
    std::size_t loud = 0;
    std::int16_t peak = 0;
    for (std::int16_t s : pcm) {
        loud += std::abs(s) > 4000;
        peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(s)));
    }
    // 0.3 s of a half-scale tone on both channels: tens of thousands of loud samples, none clipped.
    EXPECT_GT(loud, 10000u);
    EXPECT_GT(peak, 14000);
    EXPECT_LT(peak, 18000);
}

// What the disk driver wrote, as 16-bit samples; the file is removed.
std::vector<std::int16_t> readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> pcm(std::filesystem::file_size(file) / 2);
    in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    in.close();
    std::filesystem::remove(file);
    return pcm;
}

TEST(SdlAudioDeviceTest, MutesStopsAndTheMasterVolumeGlideInsteadOfClicking) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("valdorix-glide-" + std::to_string(::getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
        std::unique_ptr<AudioDevice> device = SdlAudioDevice::open();
        ASSERT_STREQ(device->name(), "disk");
        const AudioClipPtr clip = tone(1.0f);
        const VoiceId muted = device->play(clip, 1.0f, true);
        SDL_Delay(150);
        device->setVolume(muted, 0.0f);  // mid-wave, at full volume
        SDL_Delay(100);
        device->setVolume(muted, 1.0f);
        SDL_Delay(100);
        device->setMasterVolume(0.0f);  // an advertisement silences everything
        SDL_Delay(100);
        device->setMasterVolume(1.0f);
        SDL_Delay(100);
        device->stop(muted);
        const VoiceId restarted = device->play(clip, 1.0f, false);  // a restart: cut off and begun again
        SDL_Delay(100);
        device->stop(restarted);
        SDL_Delay(200);
        EXPECT_FALSE(device->isPlaying(restarted));
    }
    const std::vector<std::int16_t> pcm = readRecording(file);
    ASSERT_GT(pcm.size(), 44100u);  // half a second of stereo at least
    // A half-scale 440 Hz tone moves at most 0.5 * 2 pi * 440 / 44100 of full scale a sample
    // (about 1030), twice that while a restart fades out over its new start; a cut or a volume jump
    // mid-wave moves up to half of full scale at once.
    int largest = 0, loud = 0;
    for (std::size_t i = 2; i < pcm.size(); i += 2) {
        largest = std::max(largest, std::abs(pcm[i] - pcm[i - 2]));
        loud += std::abs(pcm[i]) > 8000;
    }
    EXPECT_GT(loud, 5000) << "the tone was heard";
    EXPECT_LT(largest, 2500) << "a jump";
}

}  // namespace

// Without a sound card the ALSA library would print its own errors while SDL probes it; they go to
// the log instead. A card that does exist opens and prints nothing either.
TEST(SdlAudioDeviceTest, ProbingAlsaPrintsNothingOfItsOwn) {
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    ScopedEnv card("ALSA_CARD", "no-such-card");
    const std::string path =
        (std::filesystem::temp_directory_path() / ("valdorix-alsa-" + std::to_string(::getpid()) + ".txt")).string();
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* sink = std::fopen(path.c_str(), "w");
    ASSERT_NE(sink, nullptr);
    ::dup2(::fileno(sink), 2);
    Log::setQuiet(true);
    { std::unique_ptr<AudioDevice> device = SdlAudioDevice::open(); }
    Log::setQuiet(false);
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(sink);
    std::ifstream in(path);
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

// A stereo clip at the mixing rate lends its floats to the device, which plays it on from its own
// 16-bit copy and gives the samples back, rounded to 16 bits, when it closes; a clip the mixer had
// to convert (mono, another rate) keeps its own. A second device then plays the clip again.
TEST(SdlAudioDeviceTest, AClipTheMixerKeepsAsItWasLendsItsSamplesUntilTheDeviceCloses) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const struct {
        AudioClipPtr clip;
        bool lent;
    } cases[] = {{stereo(0.2f, SdlAudioDevice::kRate), true}, {tone(0.2f), false}, {stereo(0.2f, 48000), false}};
    std::vector<std::vector<std::int16_t>> rounded;
    for (const auto& c : cases) rounded.push_back(c.clip->toPcm16());
    {
        std::unique_ptr<AudioDevice> device = SdlAudioDevice::open();
        ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const AudioClip& clip = *cases[i].clip;
            const std::size_t frames = clip.frames();
            ASSERT_NE(device->play(cases[i].clip, 0.0f, false), kNoVoice) << i;
            EXPECT_EQ(clip.samplesLent(), cases[i].lent) << i;
            EXPECT_EQ(clip.samples().empty(), cases[i].lent) << i;
            EXPECT_FALSE(clip.empty()) << i;
            EXPECT_EQ(clip.frames(), frames) << i;
            EXPECT_NE(device->play(cases[i].clip, 0.0f, true), kNoVoice) << "plays again from the device's copy " << i;
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].clip->samplesLent()) << i;
        EXPECT_EQ(cases[i].clip->toPcm16(), rounded[i]) << i;
    }
    std::unique_ptr<AudioDevice> again = SdlAudioDevice::open();
    EXPECT_NE(again->play(cases[0].clip, 0.0f, false), kNoVoice);
    EXPECT_TRUE(cases[0].clip->samplesLent());
}
