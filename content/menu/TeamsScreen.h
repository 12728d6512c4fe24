#pragma once

#include <array>

#include "tournament/Constants.h"

namespace vx {
class Transform;
class Button;
class GameObject;
}  // namespace vx

namespace content {

// The team choice "Teams": the caption "Label - Choose Team" and the 24 flag buttons "Team1" to
// "Team24" in the order of the table of teams, each on a card with the country's name in the
// device's language. Eight flags a row on a landscape screen, four on a portrait one. A back
// button "btn_teams_back" in the top-left corner leads to the title.
struct TeamsScreen {
    vx::GameObject* screen = nullptr;
    std::array<vx::Button*, Constants::TEAM_COUNT> flags{};  // by team index
    vx::Button* back = nullptr;                              // "btn_teams_back": back to the title
};

TeamsScreen buildTeamsScreen(vx::Transform& canvas);

}  // namespace content
