/*
 * Turns a press into a volume change, a stored setting and a moved knob. At start the knob is
 * placed from the manager's flags; after that ToggleMove reads the state back from the knob's
 * position, so the position itself is the switch's memory. The on and off methods change the
 * audio, the setting and the manager's flag, and leave the picture to show.
 */
#include "tournament/ToggleButton.h"

#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/ui/Sprite.h"
#include "tournament/GameTexts.h"
#include "tournament/MainManager.h"

namespace {

const vx::Vec3 kOn{19.0f, -1.0f, 0.0f};    // knob's local position when on
const vx::Vec3 kOff{-19.0f, -1.0f, 0.0f};  // and when off

std::string formatPosition(const vx::Vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

void ToggleButton::start() {
    m_MainManager = &MainManager::Instance();
    vx::Log::info("ToggleButton Start");
    UpdateButton();
}

// Position, knob picture and background have to agree, so they are set together here. The knob's
// sprite name ends in ext, which UpdateButton fills in first: with "ja", on gives "toggle_on_ja".
void ToggleButton::show(bool on) {
    transform().setLocalPosition(on ? kOn : kOff);
    if (auto* knob = gameObject().getComponent<vx::Sprite>())
        knob->setSpriteName((on ? "toggle_on_" : "toggle_off_") + ext);
    if (toggleBg)
        if (auto* bg = toggleBg->getComponent<vx::Sprite>()) bg->setSpriteName(on ? "on_bg@sprite" : "off_bg@sprite");
}

void ToggleButton::UpdateButton() {
    // Before start there is no manager to ask, so the knob stays as it was.
    if (!m_MainManager) return;
    ext = GameTexts::get("art.switch");  // "en" for a language with no knobs of its own
    transform().setLocalPosition(kOn);
    show(type != 0 ? m_MainManager->bSound : m_MainManager->bMusic);
}

void ToggleButton::ToggleMove() {
    const vx::Vec3 p = transform().localPosition();
    vx::Log::info("ToggleMove : " + formatPosition(p));
    // The exact comparison works because show writes kOn itself: a knob at 19 goes off, one at -19
    // goes on.
    if (p.x != kOn.x) {
        vx::Log::info("ToggleMove ON: " + std::to_string(type));
        if (type != 0)
            SoundOn();
        else
            MusicOn();
        show(true);
    } else {
        vx::Log::info("ToggleMove OFF: " + std::to_string(type));
        if (type != 0)
            SoundOff();
        else
            MusicOff();
        show(false);
    }
}

void ToggleButton::MusicOn() {
    vx::Log::info("MusicOn");
    if (m_MainManager && m_MainManager->m_MusicSource) {
        m_MainManager->m_MusicSource->setVolume(0.5f);
        // MusicOff only mutes the source; here volume alone would not be heard if the source is
        // not playing yet.
        m_MainManager->m_MusicSource->play();
    }
    // Outside the manager check, so the choice is stored even without an audio source.
    vx::Settings::setInt("MUSIC", 1);
    if (m_MainManager) m_MainManager->bMusic = true;
}

void ToggleButton::MusicOff() {
    vx::Log::info("MusicOff");
    if (m_MainManager && m_MainManager->m_MusicSource) m_MainManager->m_MusicSource->setVolume(0.0f);
    vx::Settings::setInt("MUSIC", 0);
    if (m_MainManager) m_MainManager->bMusic = false;
}

void ToggleButton::SoundOn() {
    vx::Log::info("SoundOn");
    if (m_MainManager && m_MainManager->m_SoundSource) m_MainManager->m_SoundSource->setVolume(1.0f);
    vx::Settings::setInt("SOUND", 1);
    if (m_MainManager) m_MainManager->bSound = true;
}

void ToggleButton::SoundOff() {
    vx::Log::info("SoundOff");
    if (m_MainManager && m_MainManager->m_SoundSource) m_MainManager->m_SoundSource->setVolume(0.0f);
    vx::Settings::setInt("SOUND", 0);
    if (m_MainManager) m_MainManager->bSound = false;
}
