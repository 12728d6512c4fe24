#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// The stadium's goal signals and the interface click.
AudioClipPtr makeGoalSignal();       // a bright bell arpeggio rising over a C major chord, stereo
AudioClipPtr makeGoalExtraSignal();  // a brass fanfare, "ta-ta-taaa", with the bells sparkling on top
AudioClipPtr makeButton();           // a short soft click, mono

}  // namespace vx::sound
