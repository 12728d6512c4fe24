#pragma once

#include "shell/BadgePanel.h"

// The achievements panel: two progress entries, each dimmed once seen.
class Achivement : public BadgePanel {
public:
    vx::GameObject* progress_02 = nullptr;
    vx::GameObject* progress_02_dim = nullptr;
    vx::GameObject* progress_03 = nullptr;
    vx::GameObject* progress_03_dim = nullptr;

    // BadgePanel looks for these texts in a touched object's name, in the order first entry,
    // second entry, back, open; a match on part of the name is enough.
    Achivement() : BadgePanel({"heart_btn", "coins_btn", "Btn_back", "menu04_achivement"}) {}

protected:
    void dimFirstEntry() override;
    void dimSecondEntry() override;
    void showLastBadge() override;
    void removeBadge() override;
};
