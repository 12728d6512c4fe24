#pragma once

#include <memory>
#include <vector>

#include "opponents/LevelGK.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace vx {
class Animator;
class AnimatorController;
}  // namespace vx

// The goalkeeper's difficulty: fourteen levels, the last one (13) the human level used while the
// player keeps goal. A level sets the dive delay, the fly distance and the state machines of
// keeper and clone; the level active before the human level is remembered so the computer gets it
// back.
class GoalKeeperLevel : public vx::Component {
public:
    using ControllerPtr = std::shared_ptr<const vx::AnimatorController>;

    static inline GoalKeeperLevel* share = nullptr;
    static inline vx::Event<LevelGK, int> EventChangeLevel;  // (record, level) after every change

    // The levels of the default table: the computer's from 0 to kTopComputerLevel, then the human one.
    static constexpr int kTopComputerLevel = 12;
    static constexpr int kHumanLevel = kTopComputerLevel + 1;
    static std::vector<LevelGK> defaultLevels();  // kHumanLevel + 1 records

    // Designer values.
    std::vector<LevelGK> _levels = defaultLevels();
    std::vector<ControllerPtr> _animatorControllers;       // the keeper's state machine, one per level
    std::vector<ControllerPtr> _animatorControllerClones;  // the clone's, one per level
    vx::Animator* _animator = nullptr;                     // the keeper's

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Switches to a level. A level outside the table is refused with a warning and changes nothing.
    void setLevel(int level);
    // The record of a level, or null with a warning when the table has no such level.
    const LevelGK* getLevelGK(int level) const;
    int level() const { return _level; }
    int previousLevel() const { return _previousLevel; }  // the last computer level before the active one
    int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    bool isHumanLevel(int level) const { return level == getMaxLevel(); }
    void setGKControlByHuman() { setLevel(getMaxLevel()); }
    // Gives the computer back the level it had before the human level. Under a computer level it
    // keeps that level and applies it (delay, fly distance, state machines): restoring there would
    // swap in the remembered one, and skipping it would leave a keeper whose scene set no level
    // with none applied at all.
    void setGKPreviousLevel();

    // Fraction of the clone's save length that counts as the dive duration at a level.
    static float delayFactorOf(int level);

private:
    // Run-time state.
    vx::Animator* _animatorClone = nullptr;  // the clone's, taken when the scene starts
    int _level = 0;
    int _previousLevel = 0;  // the last computer level before the active one

    void takeCloneAnimator();
};
