#pragma once

#include "platform/core/Component.h"

namespace vx {
class Widget;
}

// Keeps the tutorial picture's ball over the real ball while the overlay shows, whatever the
// screen's shape, so the drawn swipe starts where the finger has to.
class TutorialPlacement : public vx::Component {
public:
    vx::Widget* _art = nullptr;  // the picture; its pivot is the drawn ball's centre

    void lateUpdate() override;
};
