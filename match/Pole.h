#pragma once

#include "match/Area.h"
#include "platform/core/Component.h"

// On each goal post and on the crossbar: tells the goal detector that the ball touched the frame.
class Pole : public vx::Component {
public:
    Area _myPole = Area::None;  // the area this part of the frame reports

    void onCollisionEnter(const vx::Collision& collision) override;
};
