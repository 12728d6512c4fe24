#pragma once

namespace vx {
class Transform;
}

namespace content {

// The floodlit stadium behind every menu screen: the night sky filling the screen, the stands and
// the pitch along its bottom edge, and two floodlights in the top corners.
void buildMenuBackdrop(vx::Transform& canvas);

}  // namespace content
