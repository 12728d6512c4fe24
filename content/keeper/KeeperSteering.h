#pragma once

class GoalKeeperSteering;

namespace content {

// The keeper's two steering buttons in the bottom corners of the screen, on a canvas of their own,
// with the component that reads them and the steering keys.
GoalKeeperSteering& buildKeeperSteering();

}  // namespace content
