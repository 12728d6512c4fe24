#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "presentation/SOUND_NAME.h"

namespace vx {
class AudioSource;
class GameObject;
}  // namespace vx

// Owns every sound of the match scene: one audio object per identifier and kind (background or
// effect), reused after, so a sound played again restarts instead of doubling. The effects' objects
// are made at the start (with the sound switch on), the others on their first play. Mutes
// backgrounds and effects by kind, and nothing plays while the player's sound switch is off.
class SoundManager : public vx::Component {
public:
    static inline SoundManager* share = nullptr;

    static inline vx::Event<bool, bool> EventRecheckAllSound;  // (backgrounds audible, effects audible)
    static inline vx::Event<SOUND_NAME> EventPlaySound;        // an effect or a background has started

    using SoundTable = std::unordered_map<SOUND_NAME, std::weak_ptr<vx::AudioSource>>;

    // Run-time state.
    SoundTable soundBG;                               // the background audio objects made so far
    SoundTable soundSFX;                              // the effect audio objects made so far
    SOUND_NAME currentThemeSound = SOUND_NAME::None;  // the background that plays now
    bool isSFXOn = true;                              // effects audible; in memory only
    bool isBGMusicOn = true;                          // backgrounds audible; in memory only
    bool _backUpStateSFX = true;                      // isSFXOn saved by the last temporary mute
    bool _backUpStateBG = true;                       // isBGMusicOn saved by the last temporary mute

    void awake() override;
    void start() override;
    void onDestroy() override;
    // A minimised or unfocused window, or a phone sending the game to the background, mutes all.
    void onApplicationPause(bool paused) override;

    // Restarts the effect (making its audio object if there is none); null with the sound switch off.
    vx::GameObject* playSoundSFX(SOUND_NAME type);
    // Makes type the looping background; null with the sound switch off or when it already plays.
    vx::GameObject* playSoundBackGround(SOUND_NAME type);
    // The clip behind the identifier, or null.
    static vx::AudioClipPtr getSound(SOUND_NAME type);

    bool IsSFXOn() const { return isSFXOn; }
    void IsSFXOn(bool on);  // stores the flag and rechecks
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void IsBGMusicOn(bool on);  // stores the flag and rechecks

    // Applies both flags to every audio object; a muted source keeps playing silently.
    void recheckAllSound();
    void muteAllBGMusic() { setMute(soundBG, true); }
    void unMuteAllCurrentBGMusic() { setMute(soundBG, false); }
    void muteAllSFXMusic() { setMute(soundSFX, true); }
    void unMuteAllCurrentSFX() { setMute(soundSFX, false); }
    // Silences everything, remembering the flags; recoverSoundState() brings them back.
    void turnOffSoundTemporary();
    void recoverSoundState();
    // Forgets every audio object (they stay in the scene); later plays make new ones.
    void clearAll();
    // A click handler for the duel scene's buttons.
    void onClick_Button();

private:
    // The living source of the table's entry for type; an entry whose object is gone is removed.
    static vx::AudioSource* living(SoundTable& table, SOUND_NAME type);
    vx::AudioSource& makeAudioObject(SOUND_NAME type, SoundTable& table);
    vx::AudioSource& makeEffect(SOUND_NAME type);
    static void setMute(SoundTable& table, bool mute);
    static bool soundSwitchOn();
};
