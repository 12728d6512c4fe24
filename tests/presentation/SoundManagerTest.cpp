/*
 * Tests the sound manager alone, on an audio device that makes no sound but records each play with
 * its clip, voice and volume. A test starts the scene, asks for effects or backgrounds, and then
 * compares three views: the names announced by the play event, the audio objects under the
 * manager, and the device's records. Together they tell a restarted source from a second one, a
 * muted sound from a stopped one, and a refused request from a silent play. The scene has to be
 * started and ticked once before the crowd and whistle exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "presentation/SoundManager.h"
#include "tournament/MainManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

// A scene holding only the sound manager, on the null device that records every play.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clips are looked up through the registered resources, and the first test loads them
        // without building a scene.
        content::registerResources();
        _token = SoundManager::EventPlaySound.add([this](SOUND_NAME s) { started.push_back(s); });
    }
    // The event is static and its listener captures this, so it must not outlast the fixture.
    void TearDown() override { SoundManager::EventPlaySound.remove(_token); }

    // Builds the manager; the crowd and the first whistle start with the first frame.
    SoundManager& startScene(bool soundSwitch = true) {
        // The manager's start reads the switch from the store, as at every start of the game.
        vx::Settings::setInt("SOUND", soundSwitch ? 1 : 0);
        // Each start writes both the stored switch and the live flag, so a test that turned the
        // sound off leaves nothing behind for the next one.
        MainManager::Instance().bSound = soundSwitch;
        rt.beginBuild();
        SoundManager& sm = vx::GameObject::create("Sound Manager").addComponent<SoundManager>();
        rt.endBuild();
        rt.tick(kFrame);
        return sm;
    }
    // The cast holds only while the runtime uses the null device, as it does in these tests.
    vx::NullAudioDevice& device() { return static_cast<vx::NullAudioDevice&>(rt.system<vx::AudioSystem>().device()); }
    // The audio objects under the manager named after the identifier.
    static std::vector<vx::GameObject*> objects(const SoundManager& sm, SOUND_NAME type) {
        std::vector<vx::GameObject*> found;
        // Looks at direct children only. Objects the manager has forgotten are still found,
        // because the search goes by the scene and not by the manager's tables.
        for (vx::Transform* child : sm.transform().children())
            if (child->gameObject().name() == soundName(type)) found.push_back(&child->gameObject());
        return found;
    }
    static vx::AudioSource& source(vx::GameObject* go) { return *go->getComponent<vx::AudioSource>(); }
    void seconds(float s) {
        // The small margin absorbs the rounding of the summed frame times, which could otherwise
        // add one frame too many.
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) rt.tick(kFrame);
    }

    vx::Runtime rt;
    std::vector<SOUND_NAME> started;

private:
    vx::Event<SOUND_NAME>::Token _token = 0;
};

TEST_F(SoundManagerTest, EveryIdentifierLoadsItsClipAndNoneOrBeyondLoadsNothing) {
    for (int i = 0; i <= 15; ++i) {
        const auto type = static_cast<SOUND_NAME>(i);
        const vx::AudioClipPtr clip = SoundManager::getSound(type);
        ASSERT_TRUE(clip) << soundName(type);
        // A clip's name is its resource path without the leading folder.
        EXPECT_EQ("Sound/" + clip->name(), soundPath(type));
        EXPECT_FALSE(clip->empty()) << soundName(type);
    }
    EXPECT_FALSE(SoundManager::getSound(SOUND_NAME::None));
    EXPECT_FALSE(SoundManager::getSound(static_cast<SOUND_NAME>(17)));
    // An identifier outside the table yields an empty path, not a null pointer, so callers can
    // compare or join it without a check.
    EXPECT_STREQ(soundPath(static_cast<SOUND_NAME>(40)), "");
}

TEST_F(SoundManagerTest, TheSceneStartsWithTheCrowdLoopThenTheStartWhistle) {
    SoundManager& sm = startScene();
    EXPECT_EQ(started, (std::vector<SOUND_NAME>{SOUND_NAME::BG_Crowd, SOUND_NAME::StartMatch}));
    EXPECT_EQ(sm.currentThemeSound, SOUND_NAME::BG_Crowd);
    ASSERT_EQ(objects(sm, SOUND_NAME::BG_Crowd).size(), 1u);
    const vx::AudioSource& crowd = source(objects(sm, SOUND_NAME::BG_Crowd)[0]);
    EXPECT_TRUE(crowd.loop());
    EXPECT_EQ(crowd.spatialBlend(), 0.0f);
    EXPECT_FALSE(source(objects(sm, SOUND_NAME::StartMatch).at(0)).loop());
    seconds(30.0f);
    EXPECT_TRUE(crowd.isPlaying()) << "the crowd loops on";
}

TEST_F(SoundManagerTest, AFastRepeatRestartsTheOneSourceOfTheEffect) {
    SoundManager& sm = startScene();
    vx::GameObject* first = sm.playSoundSFX(SOUND_NAME::Shoot);
    rt.tick(kFrame);
    const std::size_t playsBefore = device().playCount();
    vx::GameObject* second = sm.playSoundSFX(SOUND_NAME::Shoot);  // while the first still sounds
    rt.tick(kFrame);
    EXPECT_EQ(first, second);
    EXPECT_EQ(objects(sm, SOUND_NAME::Shoot).size(), 1u);
    EXPECT_EQ(device().playCount(), playsBefore + 1);
    // Counts voices still sounding: an overlapped play would leave two, a restart leaves one. The
    // play count alone cannot tell these apart, since both add one.
    int shootVoices = 0;
    for (const vx::PlayRecord& p : device().plays())
        if (p.clip == "shoot" && device().isPlaying(p.voice)) ++shootVoices;
    EXPECT_EQ(shootVoices, 1) << "the first play was cut off, not overlapped";
    EXPECT_LT(device().position(device().plays().back().voice), 0.05f) << "from its beginning";
}

TEST_F(SoundManagerTest, AnObjectDestroyedBehindTheManagersBackIsMadeAnew) {
    SoundManager& sm = startScene();
    vx::GameObject* first = sm.playSoundSFX(SOUND_NAME::Button);
    vx::GameObject::destroy(*first);
    // The first object is still allocated at this point, so differing addresses prove that a new
    // one was made; after a tick the memory could have been reused.
    vx::GameObject* again = sm.playSoundSFX(SOUND_NAME::Button);  // in the same frame: not yet freed
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    rt.tick(kFrame);
    EXPECT_EQ(objects(sm, SOUND_NAME::Button).size(), 1u);
    EXPECT_TRUE(source(again).isPlaying());
    // Clearing empties the manager's tables without destroying the objects, so the next play
    // creates a second button source beside the old one.
    sm.clearAll();
    EXPECT_NE(sm.playSoundSFX(SOUND_NAME::Button), again) << "forgotten objects are not reused";
    EXPECT_EQ(objects(sm, SOUND_NAME::Button).size(), 2u) << "but stay in the scene";
}

TEST_F(SoundManagerTest, SwitchingTheBackgroundStopsTheOldOneAndSwitchingBackReplaysIt) {
    SoundManager& sm = startScene();
    EXPECT_EQ(sm.playSoundBackGround(SOUND_NAME::BG_Crowd), nullptr) << "already the background";
    EXPECT_EQ(objects(sm, SOUND_NAME::BG_Crowd).size(), 1u);
    vx::GameObject* crowd = objects(sm, SOUND_NAME::BG_Crowd)[0];
    // Lets the crowd run well past the 0.05 s limit used below, so that a replay from the start
    // can be told from a resume.
    seconds(2.0f);

    vx::GameObject* menu = sm.playSoundBackGround(SOUND_NAME::BG_Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(sm.currentThemeSound, SOUND_NAME::BG_Menu);
    EXPECT_FALSE(source(crowd).isPlaying()) << "stopped";
    EXPECT_FALSE(crowd->isDestroyed()) << "but kept";
    EXPECT_TRUE(source(menu).isPlaying());

    // A changed volume shows that replaying a kept source sets it back to full volume.
    source(crowd).setVolume(0.3f);
    EXPECT_EQ(sm.playSoundBackGround(SOUND_NAME::BG_Crowd), crowd);
    rt.tick(kFrame);
    EXPECT_TRUE(source(crowd).isPlaying());
    EXPECT_EQ(source(crowd).volume(), 1.0f);
    EXPECT_LT(device().position(device().plays().back().voice), 0.05f) << "from the start";
    EXPECT_FALSE(source(menu).isPlaying());
    EXPECT_EQ(objects(sm, SOUND_NAME::BG_Crowd).size(), 1u);
}

TEST_F(SoundManagerTest, AnEffectMadeWhileEffectsAreOffStartsMuted) {
    SoundManager& sm = startScene();
    sm.IsSFXOn(false);
    const std::size_t before = device().plays().size();
    vx::GameObject* go = sm.playSoundSFX(SOUND_NAME::GoalKeeper_Catch);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(source(go).mute());
    // The play is recorded within the call, before any tick, so the mute has to be applied before
    // the source starts; muting afterwards would let the first samples be heard.
    ASSERT_EQ(device().plays().size(), before + 1);
    EXPECT_EQ(device().plays().back().volume, 0.0f) << "silent from its first sample";
    rt.tick(kFrame);
    EXPECT_TRUE(source(go).isPlaying()) << "muted sources keep playing";
    EXPECT_FALSE(source(objects(sm, SOUND_NAME::BG_Crowd)[0]).mute()) << "backgrounds are another kind";
    sm.IsSFXOn(true);
    rt.tick(kFrame);
    // The latest record is still the catch: the same voice becomes audible again without being
    // played anew.
    EXPECT_GT(device().volume(device().plays().back().voice), 0.0f);
}

TEST_F(SoundManagerTest, PauseMutesEverythingAndResumeRestoresTheFlagsThatHeld) {
    struct Row {
        bool sfx, bg;
    };
    SoundManager& sm = startScene();
    sm.playSoundSFX(SOUND_NAME::Crowd_Goal);
    // All four combinations are needed, because a resume that simply switched both kinds on would
    // pass the first row. With effects off and backgrounds on, pausing turns both flags off and
    // resuming brings back only the backgrounds.
    for (const Row& r : {Row{true, true}, Row{false, true}, Row{true, false}, Row{false, false}}) {
        sm.IsSFXOn(r.sfx);
        sm.IsBGMusicOn(r.bg);

        // A fresh capture for each row, otherwise the messages of an earlier row would satisfy the
        // checks.
        vx::LogCapture log;
        rt.sendApplicationPause(true);
        EXPECT_TRUE(log.contains("Pause : True"));
        EXPECT_FALSE(sm.isSFXOn);
        EXPECT_FALSE(sm.isBGMusicOn);
        // The tables hold weak references, which are used here without a check; both objects must
        // therefore stay alive through the loop.
        for (auto* table : {&sm.soundBG, &sm.soundSFX})
            for (auto& [type, ref] : *table) EXPECT_TRUE(ref.lock()->mute()) << soundName(type);

        rt.sendApplicationPause(false);
        EXPECT_TRUE(log.contains("Pause : False"));
        EXPECT_EQ(sm.isSFXOn, r.sfx);
        EXPECT_EQ(sm.isBGMusicOn, r.bg);
        EXPECT_EQ(sm.soundSFX.at(SOUND_NAME::Crowd_Goal).lock()->mute(), !r.sfx);
        EXPECT_EQ(sm.soundBG.at(SOUND_NAME::BG_Crowd).lock()->mute(), !r.bg);
    }
}

TEST_F(SoundManagerTest, WithTheSoundSwitchOffNothingIsMadeOrPlayedUntilItIsOn) {
    SoundManager& sm = startScene(false);
    seconds(1.0f);
    EXPECT_EQ(sm.playSoundSFX(SOUND_NAME::Shoot), nullptr);
    EXPECT_EQ(sm.playSoundBackGround(SOUND_NAME::BG_Menu), nullptr);
    EXPECT_TRUE(sm.transform().children().empty());
    EXPECT_EQ(device().playCount(), 0u);
    EXPECT_TRUE(started.empty());
    // A refused background must not be noted as the current one, or a later request for it would
    // be taken as already playing.
    EXPECT_EQ(sm.currentThemeSound, SOUND_NAME::None);

    MainManager::Instance().bSound = true;
    seconds(1.0f);
    // The crowd is started only at the manager's start, so turning the switch on later affects new
    // requests alone.
    EXPECT_TRUE(objects(sm, SOUND_NAME::BG_Crowd).empty()) << "the crowd does not start later in the scene";
    EXPECT_NE(sm.playSoundSFX(SOUND_NAME::Shoot), nullptr) << "made at its first play with the switch on";
    EXPECT_EQ(started, std::vector<SOUND_NAME>{SOUND_NAME::Shoot});
}
