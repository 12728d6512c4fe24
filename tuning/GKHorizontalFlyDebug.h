#pragma once

#include "platform/core/Component.h"

namespace vx {
class GameObject;
class Label;
class Slider;
}  // namespace vx

// Keeper panel: the keeper's extra fly distance, the switch between computer and player in goal,
// and the buttons that belong to each: the two steering buttons while the player keeps goal, the
// shoot button while the computer does.
class GKHorizontalFlyDebug : public vx::Component {
public:
    static inline GKHorizontalFlyDebug* share = nullptr;

    // Designer values; each may be absent.
    vx::Slider* _sliderGKDeltaDistance = nullptr;
    vx::Label* _labelGKDeltaDistance = nullptr;
    vx::GameObject* _buttonGKLeft = nullptr;
    vx::GameObject* _buttonGKRight = nullptr;
    vx::GameObject* _buttonShoot = nullptr;

    void awake() override;
    void onDestroy() override;

    // Slider callback, val in 0..1 over 0..4 m.
    void onValueChange_GKDeltaDistance(float val);
    // The keeper's events: the fly distance × 0.25, and every write of its control mode.
    void OnChangeFlyDistance(float val);
    void OnChangeIsAIControl(bool val);
    // Toggle callback: on, the player keeps goal.
    void OnToggle_BeGoalKeeper(bool val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();
};
