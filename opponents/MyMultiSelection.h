#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace vx {
class GameObject;
}

// Data only, on the ball's object: the computer shooter keeps the markers of its current path here
// (one empty scene object per path point), so a debug view can show them.
class MyMultiSelection : public vx::Component {
public:
    std::vector<vx::GameObject*> _gos;
    int count = 0;  // path points of the last computer kick
};
