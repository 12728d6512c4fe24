/*
 * Runs one WindowPause through a sequence of SDL window and app events and compares what handle()
 * reports after each. True means the game has just become paused, false that it has just resumed,
 * and no value that nothing changed.
 */
#ifdef VX_HAVE_DESKTOP

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/desktop/WindowPause.h"

namespace {

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event app(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(WindowPauseTest, PausesOnceWhileMinimisedUnfocusedOrInTheBackground) {
    struct Row {
        SDL_Event event;
        std::optional<bool> report;
    };
    // The rows share one WindowPause, so each report depends on the rows before it. Focus regained
    // in the background reports nothing, because one reason to pause is still left; the return to
    // the foreground removes it and gives false.
    const std::vector<Row> rows = {
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},  // already counted as focused
        {window(SDL_WINDOWEVENT_MINIMIZED), true},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},  // still paused: no second pause
        {window(SDL_WINDOWEVENT_RESTORED), std::nullopt},    // shown again but not focused
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {app(SDL_APP_WILLENTERBACKGROUND), true},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {app(SDL_APP_DIDENTERFOREGROUND), false},
        {window(SDL_WINDOWEVENT_MOVED), std::nullopt},
    };
    WindowPause pause;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(pause.handle(rows[i].event), rows[i].report) << "row " << i;
    EXPECT_FALSE(pause.paused());
}

#endif
