/*
 * Measures, tests and intersects rectangles held as two corners, with the edges counting as
 * inside.
 */
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace vx {

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0.0f}, max{0.0f};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersect(const Rect& o) const {
        // Disjoint inputs give a zero extent, not a negative one: 0..2 with 5..6 becomes 5..5.
        return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))};
    }
};

}  // namespace vx
