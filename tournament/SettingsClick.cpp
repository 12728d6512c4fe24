/*
 * Shows the panel through the manager's pointer, since a hidden object cannot be found by name,
 * then hides whichever title objects are found.
 */
#include "tournament/SettingsClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void SettingsClick::OnClick() {
    vx::Log::info("Settings Click");
    MainManager& m = manager();
    if (m.m_Settings) m.m_Settings->setActive(true);
    for (const char* name : {"title", "btn_start", "btn_settings"})
        if (vx::GameObject* go = vx::GameObject::find(name)) go->setActive(false);
}
