#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vx {

// A waiting routine: a C++20 coroutine started by a component (Component::startRoutine) and resumed
// by the runtime. Write it as a member returning Routine and co_await one of the waits below.
class Routine {
public:
    enum class Wait { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

    struct promise_type {
        promise_type() {}  // user-declared: g++ 12 would otherwise treat it as an aggregate
        Wait wait = Wait::None;
        double until = 0.0;                // game or real time at which to resume
        std::uint64_t frame = 0;           // frame in which it suspended
        bool suspendedAtEndOfFrame = false;
        std::function<bool()> condition;   // for Wait::Until

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // Frames come from a pool of freed frames of the same size class: a routine started on each
        // turn takes no new memory once one like it has run.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(_handle, {}); }

private:
    void reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Handle to a started routine, for stopRoutine(). 0 means none.
using RoutineId = std::uint64_t;

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    double amount = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time: stretched by slow motion, frozen while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(float s) { return {Routine::Wait::GameSeconds, s, {}}; }
// Seconds of real time, for screens shown while the game is paused.
inline detail::WaitAwaiter waitRealSeconds(float s) { return {Routine::Wait::RealSeconds, s, {}}; }
inline detail::WaitAwaiter nextFrame() { return {Routine::Wait::NextFrame, 0.0, {}}; }
// After everything of this frame has been drawn.
inline detail::WaitAwaiter endOfFrame() { return {Routine::Wait::EndOfFrame, 0.0, {}}; }
// Checked once per frame, from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> c) { return {Routine::Wait::Until, 0.0, std::move(c)}; }

}  // namespace vx
