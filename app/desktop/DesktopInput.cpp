/*
 * Takes SDL events one at a time in handle and turns them into pointer, touch-count and key calls
 * on the InputState. Positions go through fromPoints or fromTouch, which use the size last given
 * to setSurface, so that has to be called before the first event and again when the drawable
 * changes. The held fingers and the primary one are carried from event to event.
 */
#include "app/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/Input.h"

namespace {

struct KeyName {
    SDL_Keycode code;
    vx::Key key;
};

// Matched by keycode, which follows the keyboard layout and not the key's place on the board.
constexpr KeyName kKeys[] = {
    {SDLK_LEFT, vx::Key::Left},
    {SDLK_RIGHT, vx::Key::Right},
    {SDLK_UP, vx::Key::Up},
    {SDLK_DOWN, vx::Key::Down},
    {SDLK_a, vx::Key::A},
    {SDLK_d, vx::Key::D},
    {SDLK_w, vx::Key::W},
    {SDLK_s, vx::Key::S},
    {SDLK_SPACE, vx::Key::Space},
    {SDLK_RETURN, vx::Key::Enter},
    {SDLK_KP_ENTER, vx::Key::Enter},
    {SDLK_ESCAPE, vx::Key::Escape},
    {SDLK_TAB, vx::Key::Tab},
    {SDLK_BACKSPACE, vx::Key::Backspace},
    {SDLK_k, vx::Key::K},
    {SDLK_p, vx::Key::P},
    {SDLK_r, vx::Key::R},
    {SDLK_m, vx::Key::M},
    {SDLK_F1, vx::Key::F1},
    {SDLK_F11, vx::Key::F11},
    {SDLK_F12, vx::Key::F12},
};

std::optional<vx::Key> keyFor(SDL_Keycode code) {
    for (const KeyName& k : kKeys)
        if (k.code == code) return k.key;
    return std::nullopt;
}

}  // namespace

void DesktopInput::setSurface(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    _width = std::max(1, drawableWidth);
    _height = std::max(1, drawableHeight);
    _pixelsPerPoint = pixelsPerPoint;
}

// Scales first and flips y after: with a height of 1200 and 2 pixels per point, the point (100,
// 50) becomes (200, 1100).
vx::Vec2 DesktopInput::fromPoints(int x, int y) const {
    return {static_cast<float>(x) * _pixelsPerPoint,
            static_cast<float>(_height) - static_cast<float>(y) * _pixelsPerPoint};
}

// On a 1000 x 800 drawable the touch (0.25, 0.25) becomes (250, 600).
vx::Vec2 DesktopInput::fromTouch(float x, float y) const {
    return {x * static_cast<float>(_width), (1.0f - y) * static_cast<float>(_height)};
}

void DesktopInput::updateTouchCount(vx::InputState& input) const {
    // With no finger down the count comes from the mouse button.
    input.setTouchCount(_fingers.empty() ? -1 : static_cast<int>(_fingers.size()));
}

void DesktopInput::handle(const SDL_Event& e, vx::InputState& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.pointerDown(fromPoints(e.button.x, e.button.y));
            else
                input.pointerUp(fromPoints(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerMove(fromPoints(e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN:
            _fingers.push_back(e.tfinger.fingerId);
            // Only a finger that lands while there is no primary becomes the pointer. If the
            // primary lifts while a second finger stays down, that second one is still counted but
            // its motion stays ignored; the next finger to land takes over.
            if (_primary < 0) {
                _primary = e.tfinger.fingerId;
                input.pointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            updateTouchCount(input);
            return;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == _primary) input.pointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP:
            std::erase(_fingers, e.tfinger.fingerId);
            if (e.tfinger.fingerId == _primary) {
                _primary = -1;
                input.pointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            updateTouchCount(input);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's key repeat is dropped, so a key held down gives one keyDown.
            if (e.key.repeat) return;
            if (const auto key = keyFor(e.key.keysym.sym)) {
                if (e.type == SDL_KEYDOWN)
                    input.keyDown(*key);
                else
                    input.keyUp(*key);
            }
            return;
        default:
            return;
    }
}
