#pragma once

namespace vx {
class Button;
}

namespace content {

// The duel's pause popup over a fading shade, opened by the pause button (and Escape, P, a pad's
// Start or the window losing focus) and closed by its resume button.
void buildPausePopup(vx::Button& pauseButton);

}  // namespace content
