#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// Menu music: short cheerful chiptune loops in C major (pulse-wave lead, triangle bass, arpeggios,
// noise drums), rendered round a circle so every note's tail runs on into the start of the loop.
AudioClipPtr makeMenuMusic();  // "BG_Football_Menu": 120 BPM, 8 bars, 16 s
AudioClipPtr makeFastMusic();  // "BG_Football_Fast": 150 BPM, 8 bars, 12.8 s, driving bass and hats

}  // namespace vx::sound
