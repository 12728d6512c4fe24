#pragma once

class GoalKeeperRecord;
class ShootRecord;

namespace content {

struct Recorders {
    ShootRecord* shot = nullptr;
    GoalKeeperRecord* keeper = nullptr;
};

// The shot's two recorders, ball and goalkeeper, for a scene whose match stage is built.
Recorders buildRecorders();

}  // namespace content
