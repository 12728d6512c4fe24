#pragma once

#include <SDL.h>

#include <optional>

// Tells when the game should count as paused for the window's events: while the window is minimised
// or has lost the keyboard focus, or while the system has sent the app to the background (a phone).
// Reports only changes, so a window that is minimised and then loses focus pauses once.
class WindowPause {
public:
    // The new pause state when this event changed it.
    std::optional<bool> handle(const SDL_Event& e);
    bool paused() const { return _minimised || !_focused || _background; }

private:
    bool _minimised = false;
    bool _focused = true;  // a new window is taken as focused until SDL says otherwise
    bool _background = false;
};
