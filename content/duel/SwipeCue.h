#pragma once

#include "platform/core/Component.h"

namespace vx {
class Widget;
}

// The answer to a swipe let go short of the goal: an arrow over the ball, pointing up toward the
// goal, rises and fades for a moment. The kick itself still needs the finger to reach the goal; the
// arrow only tells a new player where it has to go.
class SwipeCue : public vx::Component {
public:
    static constexpr float kSeconds = 1.2f;  // real seconds the arrow shows
    static constexpr float kRise = 60.0f;    // canvas pixels the arrow climbs while it shows

    vx::Widget* _arrow = nullptr;
    float _left = 0.0f;  // real seconds still to show

    void start() override;
    void onDestroy() override;
    void lateUpdate() override;

    // Shows the arrow anew.
    void cue();
};

// Builds the cue's canvas and arrow for a scene in which the player shoots.
SwipeCue& buildSwipeCue();
