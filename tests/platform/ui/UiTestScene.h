/*
 * Gives the UI tests a runtime with a ready canvas, and pointer helpers that each run a frame so
 * the input takes effect before the test looks.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

namespace vx::test {

// A runtime with one canvas at a screen size, and a finger to press with.
struct UiTestScene {
    Runtime rt;
    Canvas* canvas = nullptr;

    explicit UiTestScene(int width = 1280, int height = 720) {
        // The screen size is set before the canvas is built, so the first layout already uses it.
        rt.setScreenSize(width, height);
        rt.beginBuild();
        canvas = &UiFactory::canvas("Canvas");
        rt.endBuild();
    }
    Transform& root() { return canvas->gameObject().transform(); }
    UiSystem& ui() { return rt.system<UiSystem>(); }
    void frame() { rt.tick(1.0f / 60.0f); }
    void press(Vec2 p) {
        rt.input().pointerDown(p);
        frame();
    }
    void drag(Vec2 p) {
        rt.input().pointerMove(p);
        frame();
    }
    void release(Vec2 p) {
        rt.input().pointerUp(p);
        frame();
    }
    void tap(Vec2 p) {
        // Down and up fall in separate frames, so a tap advances the runtime twice.
        press(p);
        release(p);
    }
};

}  // namespace vx::test
