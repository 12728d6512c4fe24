/*
 * Checks the conversion between float samples and 16-bit PCM, the way a clip counts its length,
 * and the bytes of an encoded WAV file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

using namespace vx;

namespace {

// Reads little-endian, lowest byte first. The top byte is widened to unsigned before the shift,
// because shifting it as an int could run into the sign bit.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(AudioClipTest, FloatsRoundToSixteenBitsAndClampAtFullScale) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The scale is 32768, so 0.5 becomes 16384 and -1 fits exactly, while +1 would give 32768 and
    // is held at 32767.
    const Case cases[] = {{0.0f, 0},     {0.5f, 16384}, {-0.5f, -16384}, {-1.0f, -32768},
                          {1.0f, 32767}, {1.7f, 32767}, {-2.0f, -32768}, {1.0f / 32768.0f, 1}};
    for (const Case& c : cases) {
        const AudioClip clip("c", 44100, 1, {c.in});
        EXPECT_EQ(clip.toPcm16()[0], c.out) << c.in;
    }
    const AudioClip widened = AudioClip::fromPcm16("w", 48000, 1, {-32768, 16384});
    EXPECT_FLOAT_EQ(widened.samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(widened.samples()[1], 0.5f);
}

TEST(AudioClipTest, LengthCountsFramesNotSamples) {
    // 44100 samples over two channels are 22050 frames, which last 0.5 s at 44100 frames per
    // second.
    const AudioClip stereo("s", 44100, 2, std::vector<float>(44100, 0.25f));
    EXPECT_EQ(stereo.frames(), 22050u);
    EXPECT_FLOAT_EQ(stereo.length(), 0.5f);
    EXPECT_FLOAT_EQ(stereo.peak(), 0.25f);
    EXPECT_TRUE(AudioClip("e", 48000, 1, {}).empty());
}

TEST(AudioClipTest, WavFileCarriesTheFormatAndTheSamples) {
    const AudioClip clip("s", 48000, 2, {0.5f, -0.5f, 1.0f, -1.0f});
    const std::vector<std::uint8_t> wav = encodeWav(clip);
    // A 44-byte header and four samples of two bytes. Asserted, because the reads below index up
    // to byte 51.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the tag and the size field itself: 52 - 8 = 44.
    EXPECT_EQ(read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(read16(wav, 20), 1);       // integer PCM
    EXPECT_EQ(read16(wav, 22), 2);       // channels
    EXPECT_EQ(read32(wav, 24), 48000u);  // frames per second
    EXPECT_EQ(read32(wav, 28), 48000u * 4);
    EXPECT_EQ(read16(wav, 32), 4);   // bytes per frame
    EXPECT_EQ(read16(wav, 34), 16);  // bits
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(read32(wav, 40), 8u);
    EXPECT_EQ(static_cast<std::int16_t>(read16(wav, 44)), 16384);
    // Samples start at byte 44, so the fourth, -1.0, lies at 44 + 3 * 2 = 50.
    EXPECT_EQ(static_cast<std::int16_t>(read16(wav, 50)), -32768);
}

}  // namespace
