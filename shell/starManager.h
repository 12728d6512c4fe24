#pragma once

#include "platform/core/Component.h"

namespace vx {
class GameObject;
}

// Two stars of the end popup that appear one after the other.
class starManager : public vx::Component {
public:
    vx::GameObject* starObj01 = nullptr;  // hidden at first
    vx::GameObject* starObj02 = nullptr;

    void start() override;
    void StarObj01();
    void StarObj02();
};
