/*
 * Runs delayed calls and coroutines from two lists, both measured against the shared TimeState.
 * Cancelling or stopping only marks an entry, so code that is itself being run from a list can do
 * it; the entry is erased later. A routine goes round a loop: resumeAt() publishes this scheduler
 * in s_resuming, the routine's next wait reaches suspend() through it and stores its terms in the
 * promise, and resumeRoutines() tests those terms on later turns. sweepRoutines() belongs between
 * turns, because it shifts indices.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace vx {

Scheduler* Scheduler::s_resuming = nullptr;

Scheduler::~Scheduler() { clear(); }

// ---- delayed calls ----

void Scheduler::invoke(const Component& owner, const std::string& name, float delay, float rate,
                       std::function<void()> call) {
    _invokes.push_back({&owner, name, _time.time + delay, rate, std::move(call), ++_invokeSeq});
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (auto& e : _invokes)
        if (e.owner == &owner) e.cancelled = true;
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& name) {
    for (auto& e : _invokes)
        if (e.owner == &owner && e.name == name) e.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& name) const {
    for (const auto& e : _invokes)
        if (e.owner == &owner && !e.cancelled && e.name == name) return true;
    return false;
}

void Scheduler::runDueCalls() {
    const double now = _time.time;
    _dueInvokes.clear();
    // The tolerance absorbs rounding: a clock summed from ten steps of 0.1 reads
    // 0.9999999999999999, and a call due at 1.0 still runs.
    for (const InvokeEntry& e : _invokes)
        if (!e.cancelled && e.due <= now + 1e-9) _dueInvokes.emplace_back(e.due, e.seq);
    std::sort(_dueInvokes.begin(), _dueInvokes.end());  // by due time, then by scheduling order
    for (const auto& dueCall : _dueInvokes) {
        const auto seq = dueCall.second;  // a plain name: clang 14 cannot capture a structured binding
        // Look the entry up again: a call may have scheduled or cancelled others.
        auto it = std::find_if(_invokes.begin(), _invokes.end(), [seq](const InvokeEntry& e) { return e.seq == seq; });
        if (it == _invokes.end() || it->cancelled) continue;
        // A one-shot entry is dropped after this, so its call can be moved out instead of copied.
        std::function<void()> call = it->repeat > 0.0f ? it->call : std::move(it->call);
        // Settled before the call runs, so the call may cancel its own repeat. The next due time
        // counts from the old one, not from now, so repeats don't drift; each turn runs an entry
        // once at most. Due at 1.0 with rate 0.5 and now 2.2, it runs and moves to 1.5, then
        // catches up on the following turns.
        if (it->repeat > 0.0f)
            it->due += it->repeat;
        else
            it->cancelled = true;
        // The call may schedule others and so reallocate _invokes, which leaves `it` unusable from
        // here on.
        if (call) call();
    }
    std::erase_if(_invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- waiting routines ----

RoutineId Scheduler::startRoutine(const Component& owner, Routine routine) {
    const Routine::Handle handle = routine.release();
    if (!handle) return 0;
    // Ids start at 1, which keeps 0 free to mean that nothing was started.
    const RoutineId id = ++_nextRoutine;
    _routines.push_back({&owner, handle, id});
    resumeAt(_routines.size() - 1);  // runs to its first wait now
    return id;
}

// A routine may stop itself: it then runs on to its next wait and is not resumed after that.
void Scheduler::stopRoutine(const Component& owner, RoutineId id) {
    for (auto& e : _routines)
        if (e.owner == &owner && e.id == id) e.dead = true;
}

void Scheduler::stopRoutines(const Component& owner) {
    for (auto& e : _routines)
        if (e.owner == &owner) e.dead = true;
}

void Scheduler::suspend(Routine::Handle handle, detail::WaitAwaiter& wait) const {
    Routine::promise_type& p = handle.promise();
    p.wait = wait.wait;
    // Timed, next-frame and condition waits need a later frame than this one, so even a wait of 0
    // seconds skips to the next frame.
    p.frame = _time.frameCount;
    p.suspendedAtEndOfFrame = _inEndOfFrame;
    p.condition = std::move(wait.condition);
    if (wait.wait == Routine::Wait::GameSeconds) p.until = _time.time + wait.amount;
    if (wait.wait == Routine::Wait::RealSeconds) p.until = _time.unscaledTime + wait.amount;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    assert(Scheduler::resuming() && "a routine waits only while its scheduler runs it");
    Scheduler::resuming()->suspend(h, *this);
}

// Entries only leave the list in sweepRoutines(), between turns, so an index stays good while
// routines run, even when they start others (which appends).
void Scheduler::resumeAt(std::size_t index) {
    // An earlier routine of the same turn may have stopped this one after it was found ready.
    if (_routines[index].dead || _routines[index].running) return;
    Routine::Handle h = _routines[index].handle;  // not const: older libraries' resume() is not const
    _routines[index].running = true;
    // Resumes nest when a routine starts another, so the outer value is put back afterwards for
    // the outer routine's next wait.
    Scheduler* const outer = std::exchange(s_resuming, this);
    h.resume();
    s_resuming = outer;
    RoutineEntry& e = _routines[index];  // the vector may have grown while the routine ran
    e.running = false;
    if (h.done()) e.dead = true;
}

void Scheduler::resumeRoutines(bool endOfFramePhase) {
    _inEndOfFrame = endOfFramePhase;
    const std::size_t n = _routines.size();
    _readyRoutines.clear();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = _routines[i];
        if (e.dead || e.running) continue;
        const Routine::promise_type& p = e.handle.promise();
        const bool laterFrame = _time.frameCount > p.frame;
        bool go = false;
        switch (p.wait) {
            // Waiting from the main turn of frame 7 ends at the end of frame 7; waiting from the
            // end-of-frame turn of frame 7 ends at the end of frame 8.
            case Routine::Wait::EndOfFrame: go = endOfFramePhase && (laterFrame || !p.suspendedAtEndOfFrame); break;
            case Routine::Wait::NextFrame: go = !endOfFramePhase && laterFrame; break;
            case Routine::Wait::GameSeconds: go = !endOfFramePhase && laterFrame && _time.time + 1e-9 >= p.until; break;
            case Routine::Wait::RealSeconds:
                go = !endOfFramePhase && laterFrame && _time.unscaledTime + 1e-9 >= p.until;
                break;
            // An empty condition counts as met.
            case Routine::Wait::Until: go = !endOfFramePhase && laterFrame && (!p.condition || p.condition()); break;
            case Routine::Wait::None: go = !endOfFramePhase; break;
        }
        if (go) _readyRoutines.push_back(i);
    }
    // Resuming starts only after the collecting is finished, so a routine started here, which has
    // already run to its first wait, gets no second run this turn.
    for (std::size_t i : _readyRoutines) resumeAt(i);
    _inEndOfFrame = false;
}

void Scheduler::sweepRoutines() {
    for (auto& e : _routines)
        if (e.dead && !e.running && e.handle) {
            // Destroying the frame also runs the destructors of the locals the routine still held.
            // A running frame is passed over, since only a suspended coroutine may be destroyed.
            e.handle.destroy();
            e.handle = {};
        }
    std::erase_if(_routines, [](const RoutineEntry& e) { return !e.handle; });
}

void Scheduler::clear() {
    // The id counter is not reset, so an id from before can't match a later routine.
    for (auto& e : _routines) e.dead = true;
    sweepRoutines();
    _invokes.clear();
}

}  // namespace vx
