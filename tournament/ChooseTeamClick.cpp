#include "tournament/ChooseTeamClick.h"

#include <string>

#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void ChooseTeamClick::OnClick() {
    MainManager& m = manager();
    // Teams is still in table order here: the draw that shuffles it runs inside PlayNext().
    if (!m.chooseTeam(index)) return;
    vx::Log::info("Choose Team: " + std::to_string(index) + " " + m.strSelectedTeam);
    m.PlayNext();
}
