#pragma once

#include "platform/core/Component.h"

class PracticeTurns;

namespace vx {
class Label;
}

// What the command line asked of the practice scene.
struct KeepGoalLaunch {
    bool playerKeeps = false;
    int computerLevel = -1;  // the computer keeper's level, 0..GoalKeeperLevel::kTopComputerLevel; -1 keeps it
};

// Practice: switches the player between shooting (the computer keeps goal) and keeping goal (the
// computer kicks), by its button or the K key; a switch starts a fresh turn in the new role.
class KeepGoalSwitch : public vx::Component {
public:
    static inline KeepGoalLaunch launch;  // the practice scene hands it to its switch

    // Designer values.
    PracticeTurns* _turns = nullptr;
    vx::Label* _caption = nullptr;  // on the switch button: names the other role
    int _computerLevel = -1;        // set at scene start when 0 or more

    void start() override;
    void update() override;

    void toggle();
    void setPlayerKeeps(bool keeps);

private:
    vx::Routine takeRoleAfterFirstFrame();
    // Who keeps goal, which camera looks and what the button offers.
    void applyRole(bool playerKeeps);
};

namespace content {

// The switch and its button in the top-right corner, for the practice scene's turns.
KeepGoalSwitch& buildKeepGoalSwitch(PracticeTurns& turns);

}  // namespace content
