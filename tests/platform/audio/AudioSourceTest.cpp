/*
 * Checks audio sources and the listener through a NullAudioDevice, which records each play and
 * moves its voices on with the runtime's ticks. A test sets up a source, plays it, keeps the voice
 * id when it needs one, ticks, and then compares what the source says with what the device holds.
 * The fixture supplies the runtime and two short clips, told apart in the record by their names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

using namespace vx;

namespace {

AudioClipPtr clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, 44100, 1,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The cast is unchecked, so the audio system must hold a NullAudioDevice; the tests that swap
    // the device install another one of that type.
    NullAudioDevice& device() { return static_cast<NullAudioDevice&>(rt.system<AudioSystem>().device()); }
    AudioSource& source(const char* name = "Speaker") { return GameObject::create(name).addComponent<AudioSource>(); }
    // At least one play must have been recorded before this is called, as back() on an empty list
    // is undefined.
    VoiceId lastVoice() { return device().plays().back().voice; }

    Runtime rt;
    AudioClipPtr kick = clip("shoot", 0.5f);
    AudioClipPtr click = clip("button", 0.1f);
};

TEST_F(AudioSourceTest, PlaysAreRecordedWithClipVolumeAndLoop) {
    struct Expected {
        std::string clip;
        float volume;
        bool loop;
    };
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> act;
        std::vector<Expected> plays;
        // Voices still sounding after the act. It also sets what isPlaying() must say, so a source
        // with nothing but a one-shot counts as playing.
        std::size_t playingVoices;
    };
    const std::vector<Case> cases = {
        {"play", [&](AudioSource& s) { s.play(); }, {{"shoot", 1.0f, false}}, 1},
        {"looping play at a volume",
         [&](AudioSource& s) {
             s.setLoop(true);
             s.setVolume(0.4f);
             s.play();
         },
         {{"shoot", 0.4f, true}},
         1},
        {"one-shot scales the source volume",
         [&](AudioSource& s) {
             // 0.8 * 0.5 = 0.4 is the volume the device has to receive.
             s.setVolume(0.8f);
             s.playOneShot(click, 0.5f);
         },
         {{"button", 0.4f, false}},
         1},
        {"one-shots overlap the clip",
         [&](AudioSource& s) {
             // Each one-shot gets a voice of its own, which makes three with the clip's.
             s.play();
             s.playOneShot(click);
             s.playOneShot(click);
         },
         {{"shoot", 1.0f, false}, {"button", 1.0f, false}, {"button", 1.0f, false}},
         3},
        {"a second play restarts instead of overlapping",
         [&](AudioSource& s) {
             // Both plays are recorded, but the first voice has ended, so one is left.
             s.play();
             s.play();
         },
         {{"shoot", 1.0f, false}, {"shoot", 1.0f, false}},
         1},
        {"stop ends the clip and its one-shots",
         [&](AudioSource& s) {
             s.play();
             s.playOneShot(click);
             // Stopping ends the voices but does not erase the record of the plays.
             s.stop();
         },
         {{"shoot", 1.0f, false}, {"button", 1.0f, false}},
         0},
        {"no clip plays nothing",
         [&](AudioSource& s) {
             // The loop below gives every source a clip before the act, so this case has to take
             // it away again.
             s.setClip(nullptr);
             s.play();
             s.playOneShot(nullptr);
         },
         {},
         0},
        {"volume is clamped",
         [&](AudioSource& s) {
             s.setVolume(3.0f);
             s.play();
         },
         {{"shoot", 1.0f, false}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device gives each case an empty record. The reference is taken before ownership
        // moves to the audio system, which keeps the device until the next case replaces it.
        auto fresh = std::make_unique<NullAudioDevice>();
        NullAudioDevice& dev = *fresh;
        rt.system<AudioSystem>().setDevice(std::move(fresh));
        AudioSource& s = source();
        s.setClip(kick);
        c.act(s);
        // Asserted, because the loop indexes both lists by the expected count.
        ASSERT_EQ(dev.plays().size(), c.plays.size());
        for (std::size_t i = 0; i < c.plays.size(); ++i) {
            EXPECT_EQ(dev.plays()[i].clip, c.plays[i].clip);
            EXPECT_FLOAT_EQ(dev.plays()[i].volume, c.plays[i].volume);
            EXPECT_EQ(dev.plays()[i].loop, c.plays[i].loop);
        }
        EXPECT_EQ(dev.playingCount(), c.playingVoices);
        EXPECT_EQ(s.isPlaying(), c.playingVoices > 0);
        // Clears the source away so that it cannot add voices to the next case.
        GameObject::destroy(s.gameObject());
        rt.tick(0.0f);
    }
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthUnlessItLoops) {
    AudioSource& once = source("Once");
    once.setClip(kick);
    AudioSource& looped = source("Looped");
    looped.setClip(kick);
    looped.setLoop(true);
    once.play();
    looped.play();
    rt.tick(0.3f);
    EXPECT_TRUE(once.isPlaying());
    // 0.6 s have passed, more than the clip's 0.5 s.
    rt.tick(0.3f);
    EXPECT_FALSE(once.isPlaying());
    for (int i = 0; i < 10; ++i) rt.tick(0.3f);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_EQ(device().playCount(), 2u);  // the loop was never restarted
    // Two ticks and then ten of 0.3 s make 3.6 s, about seven lengths of the looped clip.
    EXPECT_NEAR(device().time(), 3.6, 1e-6);
}

TEST_F(AudioSourceTest, AMutedSourceKeepsPlayingSilentlyAndUnmutesWhereItIs) {
    AudioSource& s = source();
    s.setClip(kick);
    s.setLoop(true);
    s.setVolume(0.7f);
    s.play();
    const VoiceId voice = lastVoice();
    // Muting sets the voice's volume to 0 instead of stopping it, so its position keeps moving.
    s.setMute(true);
    rt.tick(0.2f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(device().volume(voice), 0.0f);
    EXPECT_FLOAT_EQ(s.audibleVolume(), 0.0f);

    rt.tick(0.2f);
    s.setMute(false);
    // 0.2 + 0.2 + 0.05 = 0.45 s, still inside the 0.5 s clip, so the position has not wrapped
    // around.
    rt.tick(0.05f);
    EXPECT_FLOAT_EQ(device().volume(voice), 0.7f);
    EXPECT_NEAR(device().position(voice), 0.45f, 1e-5f);  // went on while muted, never restarted
    EXPECT_EQ(device().playCount(), 1u);

    // A source muted before it plays starts silent.
    AudioSource& quiet = source("Quiet");
    quiet.setClip(click);
    quiet.setMute(true);
    quiet.play();
    // No tick has run, so the silence must already be part of the play call; otherwise the start
    // would be heard.
    EXPECT_FLOAT_EQ(device().plays().back().volume, 0.0f);
    EXPECT_TRUE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesEveryVoiceAndOutlivesScenes) {
    Runtime::registerScene("AudioSourceTest", [] {});
    AudioSource& s = source();
    s.setClip(kick);
    s.setVolume(0.6f);
    s.play();
    const VoiceId voice = lastVoice();
    // The listener's volume goes to the device as its master volume at once, without a tick: 0.6 *
    // 0.5 = 0.3 is heard.
    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(device().audibleVolume(voice), 0.3f);
    EXPECT_FLOAT_EQ(device().volume(voice), 0.6f);  // the source's own volume is untouched

    AudioListener::setVolume(2.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Set to 0 before the scene loads, because full volume could not be told from a reset.
    AudioListener::setVolume(0.0f);
    rt.loadScene("AudioSourceTest");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // A new device takes the volume over.
    rt.system<AudioSystem>().setDevice(std::make_unique<NullAudioDevice>());
    EXPECT_FLOAT_EQ(device().masterVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SpatialBlendFadesTheSoundWithDistanceToTheListener) {
    struct Case {
        float blend, distance, gain;
    };
    // The gain is 1 / distance, with the distance held between 1 m and 500 m, and the blend mixes
    // it with 1. Half blend at 10 m gives 0.5 * 1 + 0.5 * 0.1 = 0.55; at 1000 m it is 1 / 500 =
    // 0.002.
    const Case cases[] = {
        {0.0f, 10.0f, 1.0f},                            // plain stereo ignores distance
        {1.0f, 0.5f, 1.0f},                             // inside the minimum distance
        {1.0f, 2.0f, 0.5f},                             // inverse distance
        {1.0f, 10.0f, 0.1f},     {0.5f, 10.0f, 0.55f},  // half way between 2D and 3D
        {1.0f, 1000.0f, 0.002f},                        // no further fading past the maximum distance (500 m)
    };
    GameObject& ears = GameObject::create("Main Camera");
    ears.addComponent<AudioListener>();
    // Away from the origin, so that a distance measured from there instead of from the listener
    // would fail.
    ears.transform().setPosition({3.0f, 1.0f, -20.0f});
    AudioSource& s = source();
    s.setClip(kick);
    s.setLoop(true);
    s.play();
    const VoiceId voice = lastVoice();
    for (const Case& c : cases) {
        s.setSpatialBlend(c.blend);
        s.transform().setPosition(ears.transform().position() + Vec3(0.0f, 0.0f, c.distance));
        // The tick carries the new blend and position through to the voice's volume.
        rt.tick(0.01f);
        EXPECT_NEAR(device().volume(voice), c.gain, 1e-5f) << "blend " << c.blend << " at " << c.distance << " m";
    }
    // Without a listener nothing fades.
    GameObject::destroy(ears);
    rt.tick(0.01f);
    EXPECT_NEAR(device().volume(voice), 1.0f, 1e-5f);
}

TEST_F(AudioSourceTest, HidingOrDestroyingASourceStopsIt) {
    AudioSource& s = source();
    s.setClip(kick);
    s.setLoop(true);
    s.play();
    // Hiding takes effect at once; no tick runs before the check.
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();  // a hidden source stays silent
    EXPECT_EQ(device().playCount(), 1u);

    s.gameObject().setActive(true);
    s.play();
    // Kept before the source is destroyed, because afterwards only the device can be asked about
    // the voice.
    const VoiceId voice = lastVoice();
    GameObject::destroy(s.gameObject());
    rt.tick(0.01f);
    EXPECT_FALSE(device().isPlaying(voice));
    EXPECT_EQ(device().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
    // The clip is captured by value, so the scene's build function shares ownership and does not
    // depend on the fixture.
    Runtime::registerScene("AudioSourceTest.PlayOnAwake", [music = kick] {
        AudioSource& s = GameObject::create("Music").addComponent<AudioSource>();
        s.setClip(music);
        s.setLoop(true);
        s.setPlayOnAwake(true);  // set after addComponent: awake runs when the build ends
    });
    rt.loadScene("AudioSourceTest.PlayOnAwake");
    // Nothing here calls play(), so the single record comes from loading the scene. Asserted,
    // because back() needs an entry.
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_TRUE(device().plays().back().loop);
}

}  // namespace
