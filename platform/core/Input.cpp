#include "platform/core/Input.h"

#include "platform/core/Runtime.h"

namespace vx {

void InputState::queue(const Pending& e) {
    if (_observer) _observer(e);
    _queue.push_back(e);
}
void InputState::pointerDown(Vec2 p) { queue({Kind::Down, p, Key::Space}); }
void InputState::pointerMove(Vec2 p) { queue({Kind::Move, p, Key::Space}); }
void InputState::pointerUp(Vec2 p) { queue({Kind::Up, p, Key::Space}); }
void InputState::keyDown(Key k) { queue({Kind::KeyDown, {}, k}); }
void InputState::keyUp(Key k) { queue({Kind::KeyUp, {}, k}); }

void InputState::beginFrame() {
    _pressed = _released = false;
    _keysPressed.clear();
    bool dragged = false;  // the held pointer moved this frame
    std::size_t taken = 0;
    for (; taken < _queue.size(); ++taken) {
        const Pending e = _queue[taken];
        // The next edge waits for the next frame. So do the moves after a press and the release
        // after a move: a flick that goes down, moves and lifts within one slow frame is seen
        // pressed where it began, then moved, then released, and is not lost.
        const bool edge = e.kind == Kind::Down || e.kind == Kind::Up;
        if (edge && (_pressed || _released)) break;
        if ((e.kind == Kind::Move && _pressed) || (e.kind == Kind::Up && dragged)) break;
        switch (e.kind) {
            case Kind::Down:
                if (_held) break;
                _pressed = _held = true;
                _position = e.position;
                break;
            case Kind::Move:
                _position = e.position;
                dragged = dragged || _held;
                break;
            case Kind::Up:
                if (!_held) break;
                _held = false;
                _released = true;
                _position = e.position;
                break;
            case Kind::KeyDown:
                if (_keys.insert(e.key).second) _keysPressed.insert(e.key);
                break;
            case Kind::KeyUp:
                _keys.erase(e.key);
                break;
        }
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(taken));  // keeps its memory
}

int InputState::touchCount() const {
    const int device = _deviceTouches >= 0 ? _deviceTouches : (_held ? 1 : 0);
    return device + _virtualTouches;
}

bool Input::getMouseButtonDown() { return Runtime::current().input().pointerPressed(); }
bool Input::getMouseButton() { return Runtime::current().input().pointerHeld(); }
bool Input::getMouseButtonUp() { return Runtime::current().input().pointerReleased(); }
Vec2 Input::mousePosition() { return Runtime::current().input().pointerPosition(); }
int Input::touchCount() { return Runtime::current().input().touchCount(); }
bool Input::getKey(Key k) { return Runtime::current().input().keyHeld(k); }
bool Input::getKeyDown(Key k) { return Runtime::current().input().keyPressed(k); }

}  // namespace vx
