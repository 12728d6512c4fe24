#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace vx {
class GameObject;
}  // namespace vx

// Switches between the front view (the player shoots) and the back view (the player keeps goal);
// in the back view the goalkeeper and the net turn see-through.
class SwitchCamera : public vx::Component {
public:
    static inline SwitchCamera* share = nullptr;

    static constexpr float kBackAlpha = 0.4f;  // goalkeeper and net opacity in the back view

    vx::GameObject* _cameraFront = nullptr;
    vx::GameObject* _cameraBack = nullptr;
    bool _isFront = true;
    // The goalkeeper's materials and the net's; a scene without a goalkeeper leaves the first three empty.
    vx::MaterialPtr _matGK1;
    vx::MaterialPtr _matGK2;
    vx::MaterialPtr _matGK3;
    vx::MaterialPtr _matNetGoal;

    void awake() override;
    void onDestroy() override;

    bool IsFront() const { return _isFront; }
    void IsFront(bool front);
    void OnToggle_BeGoalKeeper(bool val) { IsFront(!val); }
    void onValueChange_FrontCamera(bool val) { IsFront(val); }
};
