#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// How loud a clip sounds at its loudest: the K-weighted level (the broadcast loudness measure) of
// its loudest 400 ms, in LUFS. A mono clip counts as heard on both speakers, as the mixer plays it;
// a clip shorter than 400 ms counts as padded with silence. -200 for silence.
float loudestMoment(const AudioClip& clip);

// The clip scaled so that loudestMoment() gives lufs, unless its peak would then pass maxPeak: then
// it is scaled to that peak, and stays quieter.
AudioClipPtr withLoudness(const AudioClip& clip, float lufs, float maxPeak);

}  // namespace vx::sound
