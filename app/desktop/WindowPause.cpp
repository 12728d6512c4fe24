/*
 * Keeps three separate reasons to pause and compares paused() before and after each event, so the
 * caller hears only when the combined answer flips.
 */
#include "app/desktop/WindowPause.h"

std::optional<bool> WindowPause::handle(const SDL_Event& e) {
    const bool before = paused();
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                _minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Clears just this reason: a window restored without the focus stays paused, and
                // nothing is reported until the focus comes back.
                _minimised = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _focused = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _focused = true;
                break;
            default:
                break;
        }
    } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
        _background = true;
    } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
        _background = false;
    }
    if (paused() == before) return std::nullopt;
    return paused();
}
