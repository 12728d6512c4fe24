#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

union SDL_Event;

namespace vx {
class InputState;
}

// Turns SDL's mouse, touch and key events into the game's input. The left mouse button is the
// primary finger; on a touch screen the first finger down is, and the others only count as touches.
// The mouse events SDL makes up from touches are skipped, so a tap never counts twice.
class DesktopInput {
public:
    // Positions arrive in window points (mouse) or 0..1 of the window (touch); the game wants pixels
    // of the drawable with the origin at the bottom-left.
    void setSurface(int drawableWidth, int drawableHeight, float pixelsPerPoint);
    void handle(const SDL_Event& event, vx::InputState& input);

private:
    vx::Vec2 fromPoints(int x, int y) const;
    vx::Vec2 fromTouch(float x, float y) const;
    void updateTouchCount(vx::InputState& input) const;

    int _width = 1, _height = 1;
    float _pixelsPerPoint = 1.0f;
    std::vector<std::int64_t> _fingers;  // held now, in the order they went down
    std::int64_t _primary = -1;          // the finger that is the pointer; -1: none
};
