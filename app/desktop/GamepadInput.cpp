/*
 * Opens and closes pads as SDL reports them and turns their buttons and left stick into key
 * presses. Button and axis events both end in set, which compares with what that pad already holds
 * and passes on only changes. The joystick instance id ties it together: it keys both maps and is
 * what the button, axis and removal events carry.
 */
#include "app/desktop/GamepadInput.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace {

// The stick counts as pressed past half way and lets go under a third, so it does not chatter.
constexpr int kPress = 16384;
constexpr int kRelease = 11000;

}  // namespace

// A failure here is only logged, and the game goes on without pads.
GamepadInput::GamepadInput() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        vx::Log::info(std::string("Gamepads unavailable: ") + SDL_GetError());
}

GamepadInput::~GamepadInput() {
    // The pads are closed while the subsystem that owns them is still running.
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<vx::Key> GamepadInput::keyForButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return vx::Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return vx::Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return vx::Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return vx::Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return vx::Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return vx::Key::Backspace;
        case SDL_CONTROLLER_BUTTON_START:
            return vx::Key::Escape;
        default:
            return std::nullopt;
    }
}

void GamepadInput::handle(const SDL_Event& e, vx::InputState& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                vx::Log::info(std::string("A gamepad could not be opened: ") + SDL_GetError());
                return;
            }
            // For an added device, which is a device index that can shift as pads come and go, so
            // the lasting instance id is asked for and used as the key.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (_pads.count(id)) {
                // Opening an open pad raises SDL's reference count, so this close gives back only
                // the second reference and the stored pointer stays valid.
                SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
                return;
            }
            _pads[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            vx::Log::info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = _pads.find(e.cdevice.which);
            if (it == _pads.end()) return;
            // Has to come before the entry is erased, since it reads the id from it. Without it a
            // key held when the pad went away would stay down, as no release event would follow.
            releaseAll(it->first, input);
            SDL_GameControllerClose(it->second);
            _pads.erase(it);
            vx::Log::info("Gamepad disconnected");
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = keyForButton(e.cbutton.button))
                set(e.cbutton.which, *key, e.type == SDL_CONTROLLERBUTTONDOWN, input);
            break;
        case SDL_CONTROLLERAXISMOTION:
            axis(e.caxis.which, e.caxis.axis, e.caxis.value, input);
            break;
        default:
            break;
    }
}

void GamepadInput::axis(int pad, int sdlAxis, int value, vx::InputState& input) {
    vx::Key negative, positive;
    if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = vx::Key::Left, positive = vx::Key::Right;
    } else if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTY) {
        negative = vx::Key::Up, positive = vx::Key::Down;  // SDL's y grows downward
    } else {
        return;
    }
    // Between the two thresholds nothing changes: a stick at 20000 presses the key, at 12000 keeps
    // it and at 10000 lets it go.
    const auto update = [&](vx::Key key, int along) {
        const bool held = _held.count({pad, key}) && _held[{pad, key}];
        if (!held && along >= kPress) set(pad, key, true, input);
        if (held && along < kRelease) set(pad, key, false, input);
    };
    // Each direction sees the value as its own positive push, so a jump from -20000 to 20000
    // releases one key and presses the other in the same call. The negation is done in int, so
    // -32768 does not overflow.
    update(negative, -value);
    update(positive, value);
}

void GamepadInput::set(int pad, vx::Key key, bool down, vx::InputState& input) {
    // A key not seen before starts as false, so a release without a press is dropped.
    bool& held = _held[{pad, key}];
    if (held == down) return;
    held = down;
    if (down)
        input.keyDown(key);
    else
        input.keyUp(key);
}

void GamepadInput::releaseAll(int pad, vx::InputState& input) {
    for (auto& [which, held] : _held)
        if (which.first == pad && held) {
            held = false;
            input.keyUp(which.second);
        }
}
