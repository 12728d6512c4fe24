#include "tournament/SettingsCloseClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void SettingsCloseClick::OnClick() {
    vx::Log::info("Settings Close Click");
    MainManager& m = manager();
    if (vx::GameObject* settings = vx::GameObject::find("Settings")) settings->setActive(false);
    // Hidden objects cannot be found: the manager resolved these when the menu scene started.
    for (vx::GameObject* go : {m.m_Title, m.btnStart, m.btnSettings})
        if (go) go->setActive(true);
}
