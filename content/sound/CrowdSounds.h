#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// The stands, stereo: noise shaped by the formants of open vowels is the mass of a crowd, a chorus
// of buzzing voices through the same formants gives it throats, and scattered claps give it hands.
AudioClipPtr makeCrowd();      // 10 s seamless background loop: murmur with slow swells and claps
AudioClipPtr makeCrowdGoal();  // the roar after a goal: a sharp rise, a held "aah", a long fall
AudioClipPtr makeCrowdOut();   // the groan after a miss: "ooh" that sinks into "aww"

}  // namespace vx::sound
