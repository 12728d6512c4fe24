#include "app/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/Input.h"

namespace {

std::optional<vx::Key> keyFor(SDL_Keycode code) {
    using vx::Key;
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_w: return Key::W;
        case SDLK_s: return Key::S;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_k: return Key::K;
        case SDLK_p: return Key::P;
        case SDLK_r: return Key::R;
        case SDLK_m: return Key::M;
        case SDLK_F1: return Key::F1;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        default: return std::nullopt;
    }
}

}  // namespace

void DesktopInput::setSurface(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    _width = std::max(1, drawableWidth);
    _height = std::max(1, drawableHeight);
    _pixelsPerPoint = pixelsPerPoint;
}

vx::Vec2 DesktopInput::fromPoints(int x, int y) const {
    return {static_cast<float>(x) * _pixelsPerPoint, static_cast<float>(_height) - static_cast<float>(y) * _pixelsPerPoint};
}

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
