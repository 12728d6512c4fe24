#include "platform/core/Routine.h"

#include <array>
#include <new>

namespace vx {

namespace {

// Freed routine frames by size class (multiples of kGrain bytes), each class a list linked through
// the frames themselves. Routines run on the thread of their runtime, so each thread has its own.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled; larger ones are not

struct FreeFrame {
    FreeFrame* next;
};
thread_local std::array<FreeFrame*, kClasses> t_free{};
thread_local bool t_closed = false;  // the thread is ending: frames freed from now on go straight back

// Gives the pooled frames back when the thread ends. The lists themselves stay usable after that,
// for a routine frame freed by a later destructor.
struct Drain {
    ~Drain() {
        for (FreeFrame*& head : t_free)
            while (head) ::operator delete(std::exchange(head, head->next));
        t_closed = true;
    }
};
thread_local Drain t_drain;

std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses || t_closed) return ::operator new(size);
    (void)&t_drain;  // registers the drain with the thread
    if (FreeFrame* head = t_free[c]) {
        t_free[c] = head->next;
        return head;
    }
    const std::size_t bytes = c * kGrain;  // the whole class, so that any frame of it fits later
    return ::operator new(bytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses || t_closed) {
        ::operator delete(frame);
        return;
    }
    t_free[c] = new (frame) FreeFrame{t_free[c]};
}

}  // namespace vx
