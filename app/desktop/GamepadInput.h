#pragma once

#include <map>
#include <optional>

#include "platform/core/Input.h"

union SDL_Event;
struct _SDL_GameController;

// Turns SDL game-controller events into the game's keys: the D-pad and the left stick are the
// arrow keys (they steer the keeper and move the menu focus), A is Enter, B is Backspace (back, or
// close a popup) and Start is Escape (pause). Pads plugged in or out while the game runs are opened
// and closed as they come; a pad that goes away lets go of what it held.
class GamepadInput {
public:
    GamepadInput();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    void handle(const SDL_Event& event, vx::InputState& input);
    int connected() const { return static_cast<int>(_pads.size()); }

    static std::optional<vx::Key> keyForButton(int sdlButton);

private:
    void axis(int pad, int sdlAxis, int value, vx::InputState& input);
    void set(int pad, vx::Key key, bool down, vx::InputState& input);
    void releaseAll(int pad, vx::InputState& input);

    std::map<int, _SDL_GameController*> _pads;      // by joystick instance id
    std::map<std::pair<int, vx::Key>, bool> _held;  // what each pad holds down
};
