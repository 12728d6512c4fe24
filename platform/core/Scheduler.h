#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/TimeState.h"

namespace vx {

class Component;

// Delayed calls by name and waiting routines, each kept for the component that asked for it. The
// runtime delivers the due calls and resumes the ready routines at its points of the frame; the
// owner is only a key here, never called.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : _time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Game seconds from now; rate > 0 repeats every rate game seconds, else it runs once.
    void invoke(const Component& owner, const std::string& name, float delay, float rate, std::function<void()> call);
    void cancelInvokes(const Component& owner);
    void cancelInvoke(const Component& owner, const std::string& name);
    bool isInvoking(const Component& owner, const std::string& name) const;
    // Calls whose time has come, by due time, then in the order they were asked for. A call may
    // schedule or cancel others; one scheduled now waits for the next frame's turn.
    void runDueCalls();

    // Takes the routine over and runs it at once up to its first wait; 0 for an empty routine.
    RoutineId startRoutine(const Component& owner, Routine routine);
    void stopRoutine(const Component& owner, RoutineId id);
    void stopRoutines(const Component& owner);
    // Resumes every routine whose wait is over: the frame's main turn, or its end-of-frame turn.
    void resumeRoutines(bool endOfFramePhase);
    // Frees the frames of stopped and finished routines; only between turns, never while one runs.
    void sweepRoutines();
    bool inEndOfFramePhase() const { return _inEndOfFrame; }
    std::size_t routineCount() const { return _routines.size(); }

    // Everything the component asked for ends (it was destroyed).
    void drop(const Component& owner) {
        cancelInvokes(owner);
        stopRoutines(owner);
    }
    // Frees every routine frame at once (the runtime is going away).
    void clear();

    // Called from a routine's wait: records what it waits for.
    void suspend(Routine::Handle handle, detail::WaitAwaiter& wait) const;
    // The scheduler that is running a routine now; waits find their scheduler through it.
    static Scheduler* resuming() { return s_resuming; }

private:
    struct InvokeEntry {
        const Component* owner;
        std::string name;
        double due;    // game time
        float repeat;  // 0: once
        std::function<void()> call;
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        const Component* owner;
        Routine::Handle handle;
        RoutineId id;
        bool dead = false;  // stopped or finished; its frame is freed when no routine runs
        bool running = false;
    };
    void resumeAt(std::size_t index);

    static Scheduler* s_resuming;

    const TimeState& _time;
    std::vector<InvokeEntry> _invokes;
    std::uint64_t _invokeSeq = 0;
    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutine = 0;
    bool _inEndOfFrame = false;
    // Kept between frames so that collecting the due calls and ready routines allocates nothing.
    std::vector<std::pair<double, std::uint64_t>> _dueInvokes;  // (due time, sequence)
    std::vector<std::size_t> _readyRoutines;                    // indices into _routines
};

}  // namespace vx
