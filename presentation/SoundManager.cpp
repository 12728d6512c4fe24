/*
 * Plays effects and background music through one audio source per sound, created on demand as
 * children of this object. Two tables, one per kind, hold weak references, and living() tells
 * whether a source can be reused. The main sound switch stops a play request outright, while
 * isSFXOn and isBGMusicOn only mute sources, so muted music keeps its place as the current theme.
 */
#include "presentation/SoundManager.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "platform/resources/Resources.h"
#include "tournament/MainManager.h"

void SoundManager::awake() {
    share = this;
    soundBG.clear();
    soundSFX.clear();
    currentThemeSound = SOUND_NAME::None;
    _backUpStateSFX = true;
    _backUpStateBG = true;
}

// The loop covers values 0 to 12, the effects; the background clips begin at 13 and are made when
// first played.
void SoundManager::start() {
    // Gives recoverSoundState() the scene's own settings to restore, even if no pause came before
    // it.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    playSoundBackGround(SOUND_NAME::BG_Crowd);
    // Every effect's audio object is made now rather than at its first play, so the duel's first
    // goal, save or post takes no memory in the middle of a turn.
    if (soundSwitchOn())
        for (int i = 0; i <= static_cast<int>(SOUND_NAME::Ball_Hit_Goal_Extra); ++i)
            if (!living(soundSFX, static_cast<SOUND_NAME>(i))) makeEffect(static_cast<SOUND_NAME>(i));
    playSoundSFX(SOUND_NAME::StartMatch);
}

void SoundManager::onDestroy() {
    if (share == this) share = nullptr;
}

void SoundManager::onApplicationPause(bool paused) {
    vx::Log::info(std::string("Pause : ") + vx::Log::trueFalse(paused));
    if (paused)
        turnOffSoundTemporary();
    else
        recoverSoundState();
}

bool SoundManager::soundSwitchOn() { return MainManager::Instance().bSound; }

vx::AudioSource* SoundManager::living(SoundTable& table, SOUND_NAME type) {
    auto it = table.find(type);
    if (it == table.end()) return nullptr;
    const std::shared_ptr<vx::AudioSource> source = it->second.lock();
    // A source can be marked destroyed while something still holds it, so both checks are needed.
    // A stale entry is dropped, and the caller then makes a new source.
    if (source && !source->isDestroyed()) return source.get();
    table.erase(it);
    return nullptr;
}

vx::AudioSource& SoundManager::makeAudioObject(SOUND_NAME type, SoundTable& table) {
    vx::GameObject& go = vx::GameObject::create("AudioSource", &transform());
    auto& source = go.addComponent<vx::AudioSource>();
    source.setClip(getSound(type));
    // Muted from its first sample when its kind is off; the recheck after the play would come a
    // mixer buffer late.
    source.setMute(&table == &soundBG ? !isBGMusicOn : !isSFXOn);
    go.setName(soundName(type));
    // Only a weak reference is stored, so the table does not keep the source alive.
    table[type] = source.weakRef();
    return source;
}

vx::AudioSource& SoundManager::makeEffect(SOUND_NAME type) {
    vx::AudioSource& source = makeAudioObject(type, soundSFX);
    // Plain stereo: the match sounds are heard the same from every camera.
    source.setSpatialBlend(0.0f);
    return source;
}

vx::GameObject* SoundManager::playSoundSFX(SOUND_NAME type) {
    if (!soundSwitchOn()) return nullptr;
    vx::AudioSource* source = living(soundSFX, type);
    if (!source) source = &makeEffect(type);
    source->play();
    EventPlaySound(type);
    recheckAllSound();
    return &source->gameObject();
}

vx::GameObject* SoundManager::playSoundBackGround(SOUND_NAME type) {
    // Null is also the answer when this theme is already the current one, so callers cannot read
    // it as a failure.
    if (!soundSwitchOn() || type == currentThemeSound) return nullptr;
    vx::AudioSource* source = living(soundBG, type);
    if (source) {
        source->play();
        source->setVolume(1.0f);
    } else {
        source = &makeAudioObject(type, soundBG);
        source->setLoop(true);
        source->setSpatialBlend(0.0f);
        source->setVolume(1.0f);
        source->play();
    }
    EventPlaySound(type);
    // Must come before currentThemeSound changes: going from BG_Crowd to BG_Menu, it still names
    // BG_Crowd here, and updating it first would stop the new music.
    if (currentThemeSound != SOUND_NAME::None)
        if (vx::AudioSource* previous = living(soundBG, currentThemeSound)) previous->stop();
    currentThemeSound = type;
    recheckAllSound();
    return &source->gameObject();
}

vx::AudioClipPtr SoundManager::getSound(SOUND_NAME type) {
    const std::string_view path = soundPath(type);
    // None has an empty path, so its source gets no clip and nothing is requested from the
    // resources.
    if (path.empty()) return nullptr;
    return vx::Resources::load<vx::AudioClip>(path);
}

void SoundManager::IsSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::IsBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void SoundManager::recheckAllSound() {
    // Listeners get the background setting first and the effects setting second, before the
    // sources themselves are changed.
    EventRecheckAllSound(isBGMusicOn, isSFXOn);
    setMute(soundBG, !isBGMusicOn);
    setMute(soundSFX, !isSFXOn);
}

void SoundManager::setMute(SoundTable& table, bool mute) {
    // Dead entries are skipped, not erased, so the loop's iterators stay valid; living() removes
    // them at the next lookup.
    for (auto& [type, ref] : table)
        if (const std::shared_ptr<vx::AudioSource> source = ref.lock(); source && !source->isDestroyed())
            source->setMute(mute);
}

void SoundManager::turnOffSoundTemporary() {
    // The settings are saved before being switched off. Calls must alternate with
    // recoverSoundState(), since a second one in a row would save "off" for both.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    IsSFXOn(false);
    IsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    IsSFXOn(_backUpStateSFX);
    IsBGMusicOn(_backUpStateBG);
}

void SoundManager::clearAll() {
    // Forgets the references only; the audio objects remain, and the next play of a sound makes a
    // new one.
    soundBG.clear();
    soundSFX.clear();
}

void SoundManager::onClick_Button() { vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Button); }
