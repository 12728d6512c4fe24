#pragma once

#include <vector>

class GoalKeeperSteering;
class SimpleMatchLogic;

namespace vx {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace vx

namespace content {

// The duel's 2D layer: the score line with both flags, the turn markers and number, the goal and
// save captions, the tutorial overlay, the in-match controls and the result popup.
struct DuelScreen {
    std::vector<vx::Sprite*> markers;  // one ball per regular turn
    vx::Label* goalsMe = nullptr;
    vx::Label* goalsAI = nullptr;
    vx::Label* turn = nullptr;
    vx::GameObject* endPopup = nullptr;
    vx::Button* next = nullptr;   // the popup's button, back to the menu
    vx::Button* pause = nullptr;  // opens the pause popup
};

// Builds the layer into the scene being built; the steering buttons' canvas becomes the in-match
// controls "Canvas_Control".
DuelScreen buildDuelScreen(GoalKeeperSteering& steering);

// Hands the screen's widgets to the duel logic.
void wireDuelScreen(SimpleMatchLogic& logic, const DuelScreen& screen);

}  // namespace content
