#pragma once

#include "platform/core/Component.h"

namespace vx {
class Button;
class GameObject;
}  // namespace vx

// The player's steering of the keeper on the opponent's kicks: two on-screen buttons that step it
// while pressed and, on a keyboard, the arrow keys and A/D, each held key counting as a finger held
// on the matching button. Shown only while the player keeps goal.
class GoalKeeperSteering : public vx::Component {
public:
    // Designer values.
    vx::GameObject* _buttons = nullptr;  // holds both buttons; shown while the player keeps goal
    vx::Button* _buttonLeft = nullptr;   // steps toward +x: the keeper's left, the screen's left from behind
    vx::Button* _buttonRight = nullptr;

    void OnChangeIsAIControl(bool isAIControl);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};
