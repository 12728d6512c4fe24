#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sound/Loudness.h"

using namespace vx;

namespace {

// A 1 kHz sine of the given peak, on one channel or the same on both.
AudioClip sine(float peak, float seconds, int channels) {
    const int rate = 44100;
    std::vector<float> s;
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
        for (int c = 0; c < channels; ++c) s.push_back(peak * std::sin(6.2831853f * 1000.0f * i / rate));
    return AudioClip("sine", rate, channels, std::move(s));
}

TEST(LoudnessTest, ASineOnBothSpeakersReadsItsPeakLevelAndShortClipsCountAsPadded) {
    struct Row {
        float peak, seconds;
        int channels;
        float lufs;
    };
    // A full-scale 1 kHz sine on both speakers reads 0 LUFS (within the weighting's 0.1 dB there).
    const Row rows[] = {
        {1.0f, 1.0f, 2, 0.0f},
        {0.5f, 1.0f, 2, -6.02f},
        {0.5f, 1.0f, 1, -6.02f},   // mono plays on both
        {0.5f, 0.1f, 2, -12.04f},  // a quarter of 400 ms
    };
    for (const Row& r : rows)
        EXPECT_NEAR(sound::loudestMoment(sine(r.peak, r.seconds, r.channels)), r.lufs, 0.15f)
            << r.peak << " " << r.seconds << " s on " << r.channels;
    EXPECT_EQ(sound::loudestMoment(AudioClip("quiet", 44100, 2, std::vector<float>(8820, 0.0f))), -200.0f);
}

TEST(LoudnessTest, ScalingReachesTheLevelUnlessThePeakWouldPassItsCeiling) {
    const AudioClip clip = sine(0.1f, 1.0f, 1);
    const AudioClipPtr louder = sound::withLoudness(clip, -12.0f, 0.9f);
    EXPECT_NEAR(sound::loudestMoment(*louder), -12.0f, 0.05f);
    EXPECT_EQ(louder->name(), "sine");
    const AudioClipPtr capped = sound::withLoudness(clip, -1.0f, 0.5f);
    EXPECT_NEAR(capped->peak(), 0.5f, 1e-4f);
    EXPECT_LT(sound::loudestMoment(*capped), -5.9f);
}

}  // namespace
