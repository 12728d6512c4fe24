#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// The referee's pea whistle, mono: a ~3 kHz tone that the rattling pea flips between two pitches
// about 30 times a second (the trill), over breath noise.
AudioClipPtr makeWhistle();                // one short blast
AudioClipPtr makeStartWhistle();           // one long blast: kick-off
AudioClipPtr makeGameIsFinishedWhistle();  // short, short, long: full time

}  // namespace vx::sound
