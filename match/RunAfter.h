#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Component.h"

// Runs a parameterless action once, some seconds of game time later, and lets its owner cancel
// all its pending actions at once. Each pending action rides on a scene object of its own, so an
// action whose scene has ended never runs. A carrier whose action has run or was cancelled is hidden
// and kept for the next action of its scene, so a turn's delayed calls take no new memory.
class RunAfter : public vx::Component {
public:
    using Action = std::function<void()>;
    using Table = std::map<const void*, std::vector<RunAfter*>>;

    // Owners are compared by identity; callers pass their own scene object.
    static void runAfter(const void* owner, Action task, float time);
    static void removeTasks(const void* owner);
    static void removeTask(const void* owner, RunAfter* task);
    // Makes idle carriers in the current scene until count are ready, and gives the owner's list room
    // for as many, so that the owner's first delayed actions take no memory.
    static void reserve(const void* owner, std::size_t count);
    // Lives for the whole process, across scene changes; never cleared.
    static Table& Hash();

    void runTask(const void* owner, Action task, float time);
    void _runTask();
    void cleanUp();

    void onDestroy() override;

private:
    // Idle carriers of live scenes, hidden; a carrier leaves the list when its object is destroyed.
    static std::vector<RunAfter*>& spares();
    static RunAfter* takeSpare();

    static Table* _hash;
    const void* _owner = nullptr;
    Action _task;
    bool _running = false;  // its action runs now: it is kept until the action returns
};
