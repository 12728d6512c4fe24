#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

// Static multicast event. A handler is removed by the same (object, member) pair that added it,
// or by the token add() returned. Removing while the event is being raised is safe: the slot is
// emptied and compacted after the outermost raise; a handler added during a raise first runs on
// the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token add(Handler handler) { return push(Key{}, std::move(handler)); }

    template <class T>
    Token add(T* object, void (T::*member)(Args...)) {
        return push(keyOf(object, member), [object, member](Args... args) { (object->*member)(args...); });
    }

    template <class T>
    void remove(T* object, void (T::*member)(Args...)) {
        const Key key = keyOf(object, member);
        for (auto& slot : _slots)
            if (slot.handler && slot.key == key) {
                kill(slot);
                return;
            }
    }

    void remove(Token token) {
        for (auto& slot : _slots)
            if (slot.handler && slot.token == token) {
                kill(slot);
                return;
            }
    }

    void clear() {
        // Empty every slot first: compacting inside the loop would skip the slot after each one.
        for (auto& slot : _slots)
            if (slot.handler) {
                slot.handler = nullptr;
                --_live;
                _dead = true;
            }
        if (_raising == 0 && _dead) compact();
    }

    bool empty() const { return _live == 0; }
    std::size_t count() const { return _live; }

    void operator()(Args... args) { raise(args...); }

    void raise(Args... args) {
        const std::size_t n = _slots.size();
        ++_raising;
        for (std::size_t i = 0; i < n; ++i) {
            if (!_slots[i].handler) continue;
            // A shared hold, not a copy of the function (which may allocate): the handler may
            // remove itself while it runs.
            const std::shared_ptr<const Handler> h = _slots[i].handler;
            (*h)(args...);
        }
        if (--_raising == 0 && _dead) compact();
    }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 16> member{};
        bool operator==(const Key& o) const { return object == o.object && member == o.member; }
    };
    struct Slot {
        Key key;
        Token token = 0;
        std::shared_ptr<const Handler> handler;  // null once removed
    };

    template <class T, class M>
    static Key keyOf(T* object, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        Key k;
        k.object = object;
        std::memcpy(k.member.data(), &member, sizeof(M));
        return k;
    }

    Token push(Key key, Handler handler) {
        _slots.push_back({key, ++_nextToken, std::make_shared<const Handler>(std::move(handler))});
        ++_live;
        return _nextToken;
    }

    void kill(Slot& slot) {
        if (!slot.handler) return;
        slot.handler = nullptr;
        --_live;
        _dead = true;
        if (_raising == 0) compact();
    }

    void compact() {
        std::erase_if(_slots, [](const Slot& s) { return !s.handler; });
        _dead = false;
    }

    std::vector<Slot> _slots;
    std::size_t _live = 0;
    int _raising = 0;
    bool _dead = false;
    Token _nextToken = 0;
};

}  // namespace vx
