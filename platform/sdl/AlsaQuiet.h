#pragma once

namespace vx {

// The ALSA library prints its own errors straight to standard error while SDL probes for a sound
// device: eight lines on a machine with no card, before the game can say anything. This routes
// them into the game's log (shown with --verbose) when the library is present; otherwise it does
// nothing. Call before the audio subsystem starts.
void quietAlsaErrors();

}  // namespace vx
