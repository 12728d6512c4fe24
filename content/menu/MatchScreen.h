#pragma once

#include <utility>
#include <vector>

#include "tournament/MainManager.h"

namespace vx {
class Transform;
class GameObject;
class Label;
}  // namespace vx

namespace content {

// Each stage's caption label, by the tournament state it is shown in.
using StageCaptions = std::vector<std::pair<MainManager::GameState, const vx::Label*>>;

// The pre-match screen "Match", shown for the second before a duel loads: the stage's caption in
// the card's band, the two flags "Match1_Flag1" and "Match1_Flag2" large, the label
// "Label -  Match1" with both names, and the lettered "loading" banner under them.
vx::GameObject& buildMatchScreen(vx::Transform& canvas, const StageCaptions& stages);

}  // namespace content
