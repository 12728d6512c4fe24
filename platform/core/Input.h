#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace vx {

// Keys the game listens to on a desktop keyboard; the device layer maps its own codes onto these.
enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Enter, Escape, Tab, Backspace, K, P, R, M, F1, F11, F12 };

// The primary pointer (the first finger or the left mouse button) and the keyboard, as the game sees
// them during one frame. The device layer or a script queues events; each frame applies them, one
// press or release per frame so a quick tap still shows as pressed in one frame and released in the next,
// and a press, the moves after it and the release after a move each in a frame of their own.
class InputState {
public:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp };
    struct Pending {
        Kind kind;
        Vec2 position;
        Key key;
    };
    InputState() { _queue.reserve(64); }  // more events than a few frames of a flick queue
    // Sees every event as it is queued, whoever queues it (a recording of the run); empty for none.
    void setObserver(std::function<void(const Pending&)> observer) { _observer = std::move(observer); }

    // Device side, positions in pixels with the origin at the bottom-left.
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    void setTouchCount(int count) { _deviceTouches = count; }
    void keyDown(Key key);
    void keyUp(Key key);
    // Extra fingers held on on-screen buttons by keys (the keeper's steering keys count as a finger).
    void setVirtualTouches(int count) { _virtualTouches = count; }

    // Called by the runtime at the start of each frame.
    void beginFrame();

    // Game side.
    bool pointerPressed() const { return _pressed; }    // went down this frame
    bool pointerHeld() const { return _held; }          // down now (also in the frame it went down)
    bool pointerReleased() const { return _released; }  // went up this frame
    Vec2 pointerPosition() const { return _position; }
    int touchCount() const;
    bool keyHeld(Key key) const { return _keys.count(key) != 0; }
    bool keyPressed(Key key) const { return _keysPressed.count(key) != 0; }

private:
    void queue(const Pending& e);

    std::function<void(const Pending&)> _observer;
    std::vector<Pending> _queue;  // oldest first
    bool _pressed = false, _held = false, _released = false;
    Vec2 _position{0.0f};
    int _deviceTouches = -1;  // -1: derive from the pointer (mouse)
    int _virtualTouches = 0;
    std::set<Key> _keys, _keysPressed;
};

// Static access for game code: the live runtime's input.
struct Input {
    static bool getMouseButtonDown();
    static bool getMouseButton();
    static bool getMouseButtonUp();
    static Vec2 mousePosition();
    static int touchCount();
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
};

}  // namespace vx
