/*
 * Feeds hand-made SDL events to DesktopInput and checks the pointer, touches and keys that come
 * out of InputState, without opening a window. Events go in through handle and are looked at after
 * beginFrame, which starts the frame they count for. The tests are built only when VX_HAVE_DESKTOP
 * is defined.
 */
#ifdef VX_HAVE_DESKTOP

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/DesktopInput.h"
#include "platform/core/Input.h"

namespace {

// `which` tells a real mouse, 0 here, from the mouse events SDL makes up for touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y pointing down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(DesktopInputTest, MouseIsTheFingerWithTheOriginBottomLeftInPixels) {
    DesktopInput in;
    in.setSurface(2560, 1440, 2.0f);  // a high-density screen: two pixels a point
    vx::InputState input;
    in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerPressed());
    // x is 100 * 2 = 200; y is flipped after scaling, 1440 - 20 * 2 = 1400.
    EXPECT_EQ(input.pointerPosition(), vx::Vec2(200.0f, 1400.0f));
    EXPECT_EQ(input.touchCount(), 1);
    in.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 20), input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerReleased());
}

TEST(DesktopInputTest, ATouchCountsOnceAndOnlyTheFirstFingerSteers) {
    DesktopInput in;
    in.setSurface(1000, 500, 1.0f);
    vx::InputState input;
    // SDL reports a touch as a finger and again as a made-up mouse press; only the finger counts.
    in.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.2f), input);
    // The same spot as the finger: 0.25 * 1000 = 250 and 0.2 * 500 = 100. Counting both would make
    // two touches.
    in.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100, SDL_TOUCH_MOUSEID), input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), vx::Vec2(250.0f, 400.0f));
    in.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), input);
    in.handle(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), input);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointerPosition(), vx::Vec2(250.0f, 400.0f)) << "the second finger does not move the pointer";
    in.handle(finger(SDL_FINGERUP, 7, 0.3f, 0.2f), input);
    in.handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 100, SDL_TOUCH_MOUSEID), input);
    input.beginFrame();
    // Lifting the first finger releases the pointer although the second is still down; that one
    // remains as a touch.
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.touchCount(), 1);
    in.handle(finger(SDL_FINGERUP, 8, 0.8f, 0.8f), input);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(DesktopInputTest, KeysWithoutRepeats) {
    DesktopInput in;
    vx::InputState input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    in.handle(e, input);
    e.key.repeat = 1;
    in.handle(e, input);
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(vx::Key::Left));
    // A frame without new events: the press is over, but the key stays held.
    input.beginFrame();
    EXPECT_TRUE(input.keyHeld(vx::Key::Left));
    EXPECT_FALSE(input.keyPressed(vx::Key::Left)) << "a held key's repeats are not new presses";
    e.type = SDL_KEYUP;
    // The event object is reused, so the repeat mark has to be cleared for the key-up.
    e.key.repeat = 0;
    in.handle(e, input);
    input.beginFrame();
    EXPECT_FALSE(input.keyHeld(vx::Key::Left));
}

#endif
