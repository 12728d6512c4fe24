#pragma once

#include <cstdint>
#include <vector>

namespace vx {

class AudioClip;

// The clip as a complete 16-bit PCM RIFF/WAVE file in memory (little endian), the form a mixer
// loads from memory and sound tools read.
std::vector<std::uint8_t> encodeWav(const AudioClip& clip);

}  // namespace vx
