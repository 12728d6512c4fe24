/*
 * Feeds SDL controller events to a GamepadInput and checks which keys of a vx::InputState come out
 * held. The first three tests build their events by hand, so they need no pad; the last attaches
 * SDL's virtual pad and lets SDL queue the events itself. Either way an event goes through
 * handle(), which passes its effect on to the InputState, and held() begins a frame before it
 * reads the key.
 */
#ifdef VX_HAVE_DESKTOP

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/GamepadInput.h"
#include "platform/core/Input.h"

namespace {

// No added event ever announces pad 7, so tests built on these events also rely on handle() taking
// input from a pad it has not opened.
SDL_Event button(bool down, Uint8 which, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = which;
    return e;
}

SDL_Event stick(Uint8 axis, Sint16 value, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// Each call moves the input on by a frame, so two checks in a row look at two different frames.
bool held(vx::InputState& input, vx::Key key) {
    input.beginFrame();
    return input.keyHeld(key);
}

TEST(GamepadInputTest, ButtonsAreTheGamesKeys) {
    const struct {
        Uint8 button;
        vx::Key key;
    } rows[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, vx::Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vx::Key::Right},
                {SDL_CONTROLLER_BUTTON_DPAD_UP, vx::Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vx::Key::Down},
                {SDL_CONTROLLER_BUTTON_A, vx::Key::Enter},        {SDL_CONTROLLER_BUTTON_B, vx::Key::Backspace},
                {SDL_CONTROLLER_BUTTON_START, vx::Key::Escape}};
    GamepadInput pads;
    vx::InputState input;
    for (const auto& r : rows) {
        pads.handle(button(true, r.button), input);
        EXPECT_TRUE(held(input, r.key)) << int(r.button);
        pads.handle(button(false, r.button), input);
        EXPECT_FALSE(held(input, r.key)) << int(r.button);
    }
    EXPECT_FALSE(GamepadInput::keyForButton(SDL_CONTROLLER_BUTTON_X));
}

TEST(GamepadInputTest, TheStickPressesPastHalfWayAndLetsGoUnderAThird) {
    GamepadInput pads;
    vx::InputState input;
    // An axis runs from -32768 to 32767, so half way is about 16384 and a third about 10923.
    // -12000 lies between the two: from rest it presses nothing, but once -20000 has pressed Left
    // the same value keeps it held. The order of the events is therefore part of the test.
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, -12000), input);
    EXPECT_FALSE(held(input, vx::Key::Left));
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, -20000), input);
    EXPECT_TRUE(held(input, vx::Key::Left));
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, -12000), input);  // still past a third: held
    EXPECT_TRUE(held(input, vx::Key::Left));
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, 25000), input);  // flicked across
    EXPECT_FALSE(held(input, vx::Key::Left));
    EXPECT_TRUE(held(input, vx::Key::Right));
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTY, 30000), input);  // SDL's y grows downward
    EXPECT_TRUE(held(input, vx::Key::Down));
    pads.handle(stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000), input);  // the right stick is not used
    pads.handle(stick(SDL_CONTROLLER_AXIS_LEFTX, 0), input);
    EXPECT_FALSE(held(input, vx::Key::Right));
}

TEST(GamepadInputTest, APadThatCannotBeOpenedOrWasNeverOpenIsIgnored) {
    GamepadInput pads;
    vx::InputState input;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // SDL puts a device index here for an added event but an instance id for a removed one.
    added.cdevice.which = 99;  // no such device
    pads.handle(added, input);
    EXPECT_EQ(pads.connected(), 0);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 99;
    pads.handle(removed, input);
    EXPECT_EQ(pads.connected(), 0);
}

// SDL's virtual pad, plugged in and out while the game runs: it opens, steers, and when it goes
// away lets go of what it held.
TEST(GamepadInputTest, HotPluggedPadOpensSteersAndLetsGoWhenUnplugged) {
    GamepadInput pads;
    vx::InputState input;
    // The update turns changes in the virtual pad's state into queued events, which the loop then
    // hands on until the queue is empty.
    const auto pump = [&] {
        SDL_GameControllerUpdate();
        for (SDL_Event e; SDL_PollEvent(&e);) pads.handle(e, input);
    };
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(pads.connected(), 1);
    // SDL finds only opened joysticks by instance id, so a non-null result also shows that
    // handling the added event opened the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
    pump();
    EXPECT_TRUE(held(input, vx::Key::Right));
    // The test never releases the button, so Right can only be let go through the unplugging.
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_FALSE(held(input, vx::Key::Right));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace

#endif
