#pragma once

namespace vx {
class Button;
class GameObject;
}

namespace content {

// The duel's pause popup over a fading shade, opened by the pause button (and Escape, P, a pad's
// Start or the window losing focus) and closed by its resume button; hideWhileOpen goes from the
// screen while it is open.
void buildPausePopup(vx::Button& pauseButton, vx::GameObject* hideWhileOpen = nullptr);

// The match's button click, played when the button is pressed and before what it does.
void addDuelClick(vx::Button& button);

}  // namespace content
