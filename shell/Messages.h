#pragma once

#include "shell/BadgePanel.h"

// The messages panel: a daily reward and a coin gift, each dimmed once read.
class Messages : public BadgePanel {
public:
    vx::GameObject* list01Normal = nullptr;
    vx::GameObject* list01Dim = nullptr;
    vx::GameObject* list02Normal = nullptr;
    vx::GameObject* list02Dim = nullptr;
    vx::GameObject* alramImageIn = nullptr;

    Messages() : BadgePanel({"heart_normal", "conis_normal", "button_back", "menu03_message"}) {}

protected:
    void dimFirstEntry() override;
    void dimSecondEntry() override;
    void showLastBadge() override;
    void removeBadge() override;
};
