#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Component.h"

// Runs a parameterless action once, some seconds of game time later, and lets its owner cancel
// all its pending actions at once. Each pending action rides on a scene object of its own, so an
// action whose scene has ended never runs.
class RunAfter : public vx::Component {
public:
    using Action = std::function<void()>;
    using Table = std::map<const void*, std::vector<RunAfter*>>;

    // Owners are compared by identity; callers pass their own scene object.
    static void runAfter(const void* owner, Action task, float time);
    static void removeTasks(const void* owner);
    static void removeTask(const void* owner, RunAfter* task);
    // Lives for the whole process, across scene changes; never cleared.
    static Table& Hash();

    void runTask(const void* owner, Action task, float time);
    void _runTask();
    void cleanUp();

    void onDestroy() override;

private:
    static Table* _hash;
    const void* _owner = nullptr;
    Action _task;
};
