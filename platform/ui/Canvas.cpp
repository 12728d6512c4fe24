#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace vx {

// Registered at construction, because awake() waits until the object is first shown.
Canvas::Canvas() { Runtime::current().system<UiSystem>().addCanvas(*this); }

float Canvas::scaleFor(Vec2 screen) const {
    const Vec2 ref = glm::max(_referenceResolution, Vec2(1.0f));
    switch (_scaleMode) {
        case ScaleMode::ShorterSide:
            return std::min(screen.x, screen.y) / std::min(ref.x, ref.y);
        case ScaleMode::Fit:
            return std::min(screen.x / ref.x, screen.y / ref.y);
        case ScaleMode::MatchWidthOrHeight: {
            // Blended in log space so that doubling one side and halving the other cancels out.
            const float w = std::log2(std::max(screen.x, 1.0f) / ref.x),
                        h = std::log2(std::max(screen.y, 1.0f) / ref.y);
            return std::exp2(w + (h - w) * std::clamp(_match, 0.0f, 1.0f));
        }
        case ScaleMode::ConstantPixels:
            return 1.0f;
    }
    return 1.0f;
}

}  // namespace vx
