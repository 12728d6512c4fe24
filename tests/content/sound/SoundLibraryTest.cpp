/*
 * Checks the game's sound clips as sample data, without playing them: level, offset, seams, fades,
 * names, lengths and repeatability. One table of paths and loop flags drives the per-clip checks
 * and is also compared with the library's own name list, so a sound present on one side only
 * fails. The helpers read interleaved samples, where channel c of frame f sits at index f *
 * channels + c. Clips arrive either through the resource system by full path, after
 * registerResources, or straight from the library by the name without its folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Resources.h"
#include "content/sound/Loudness.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"

using namespace vx;

namespace {

// Every clip path of the game's sound identifiers, and whether it plays as a loop.
struct Sound {
    const char* path;
    bool loop;
};
constexpr Sound kSounds[] = {
    {"Sound/startWistle", false},
    {"Sound/gameIsFinishedWistle", false},
    {"Sound/shoot", false},
    {"Sound/goalkeeper_catch", false},
    {"Sound/whistle", false},
    {"Sound/crowd_goal", false},
    {"Sound/crowd_out", false},
    {"Sound/button", false},
    {"Sound/ball_hit_bar", false},
    {"Sound/ball_hit_net", false},
    {"Sound/ball_hit_player_wall", false},
    {"Sound/ball_hit_goal_signal", false},
    {"Sound/ball_hit_goal_extra_signal", false},
    {"Sound/crowd", true},
    {"Sound/BG_Football_Menu", true},
    {"Sound/BG_Football_Fast", true},
};

// Largest jump between neighbouring frames of one channel, optionally across the loop seam.
float largestStep(const AudioClip& clip, int channel, bool acrossSeam) {
    const std::vector<float>& s = clip.samples();
    const std::size_t ch = clip.channels(), n = clip.frames();
    // The seam is the wrap from the last frame back to the first: in a stereo clip of 1000 frames,
    // channel 1 compares index 1 with index 1999.
    if (acrossSeam) return std::fabs(s[channel] - s[(n - 1) * ch + channel]);
    float step = 0.0f;
    // Starts at frame 1 so that each frame has one before it; a clip of a single frame gives 0.
    for (std::size_t f = 1; f < n; ++f)
        step = std::max(step, std::fabs(s[f * ch + channel] - s[(f - 1) * ch + channel]));
    return step;
}

// Largest magnitude between from and to seconds before the end, over all channels.
float peakBeforeEnd(const AudioClip& clip, float from, float to) {
    // from must be the larger of the two and no longer than the clip, because the frame arithmetic
    // is unsigned and would wrap below zero. At 44100 Hz, 0.03 and 0.01 cover about frames n -
    // 1323 up to n - 441.
    const std::size_t n = clip.frames(), ch = clip.channels();
    float p = 0.0f;
    for (std::size_t f = n - static_cast<std::size_t>(from * clip.sampleRate());
         f < n - static_cast<std::size_t>(to * clip.sampleRate()); ++f)
        for (std::size_t c = 0; c < ch; ++c) p = std::max(p, std::fabs(clip.samples()[f * ch + c]));
    return p;
}

float mean(const AudioClip& clip, int channel) {
    // Summed in double: an 8 s loop has 352,800 frames at 44100 Hz, enough for a float total to
    // lose small samples to rounding.
    double sum = 0.0;
    for (std::size_t f = 0; f < clip.frames(); ++f) sum += clip.samples()[f * clip.channels() + channel];
    return static_cast<float>(sum / static_cast<double>(clip.frames()));
}

TEST(SoundLibraryTest, EverySoundPathGivesAnAudibleCleanClip) {
    content::registerResources();
    for (const Sound& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const AudioClipPtr clip = Resources::load<AudioClip>(sound.path);
        // Fatal on purpose, since everything below dereferences the clip.
        ASSERT_NE(clip, nullptr);
        // Drops the six characters of "Sound/", so "Sound/shoot" must be named "shoot".
        EXPECT_EQ(clip->name(), std::string(sound.path).substr(6));
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LE(clip->peak(), sound::kMaxClipPeak + 1e-6f);  // room for others on top
        EXPECT_NEAR(sound::loudestMoment(*clip), sound::mixLoudness(clip->name()), 0.25f) << "off its level in the mix";
        for (int c = 0; c < clip->channels(); ++c) {
            EXPECT_NEAR(mean(*clip, c), 0.0f, 2e-3f) << "DC offset in channel " << c;
            if (sound.loop) {
                // The seam is no bigger a jump than the sound makes anyway: no click when it wraps.
                EXPECT_LE(largestStep(*clip, c, true), largestStep(*clip, c, false));
            } else {
                // A one-shot has to begin and end at silence in each channel, so the first and the
                // last frame are read. With 2000 stereo samples the last frame is indexes 1998 and
                // 1999.
                EXPECT_NEAR(clip->samples()[c], 0.0f, 1e-3f) << "starts with a click";
                EXPECT_NEAR(clip->samples()[clip->samples().size() - clip->channels() + c], 0.0f, 1e-3f)
                    << "ends with a click";
            }
        }
        if (sound.loop) {
            EXPECT_GE(clip->length(), 8.0f);
        } else {
            // The sound has died away (below -20 dB) before the last fade, rather than being cut off.
            EXPECT_LT(peakBeforeEnd(*clip, 0.03f, 0.01f), 0.1f * clip->peak());
        }
    }
}

TEST(SoundLibraryTest, TheLibraryHoldsExactlyTheGamesClips) {
    std::vector<std::string> expected;
    for (const Sound& sound : kSounds) expected.push_back(std::string(sound.path).substr(6));
    std::vector<std::string> names = sound::soundNames();
    // Sorting both lists makes their order irrelevant, while a name held twice still shows up as a
    // difference.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Unknown and empty names give null, not some default clip.
    EXPECT_EQ(sound::makeSound("None"), nullptr);
    EXPECT_EQ(sound::makeSound(""), nullptr);
}

TEST(SoundLibraryTest, AnUnheardClipLastsExactlyAsLongAsTheMadeOne) {
    for (const std::string& name : sound::soundNames()) {
        SCOPED_TRACE(name);
        // The names come from the library's own list, so made is used below without a null check.
        const AudioClipPtr made = sound::makeSound(name), unheard = sound::makeUnheardSound(name);
        ASSERT_NE(unheard, nullptr);
        EXPECT_EQ(unheard->name(), made->name());
        EXPECT_EQ(unheard->sampleRate(), made->sampleRate());
        EXPECT_EQ(unheard->channels(), made->channels());
        // Compared in frames rather than seconds, so not even one frame of rounding passes. The
        // unheard clip has to report this count although its sample list is empty.
        EXPECT_EQ(unheard->frames(), made->frames());
        EXPECT_TRUE(unheard->samples().empty());
    }
    EXPECT_EQ(sound::makeUnheardSound("None"), nullptr);
}

// Samples of the clips started together, each on both speakers, summed as the mixer does.
std::vector<float> mixed(const std::vector<const char*>& names) {
    std::vector<float> out;
    for (const char* name : names) {
        const AudioClipPtr clip = sound::makeSound(name);
        // Grows to the longest clip so far; a shorter clip leaves the tail as it was. A mono clip
        // adds its one channel to both speakers at full level.
        if (out.size() < clip->frames() * 2) out.resize(clip->frames() * 2, 0.0f);
        for (std::size_t f = 0; f < clip->frames(); ++f)
            for (std::size_t c = 0; c < 2; ++c)
                out[f * 2 + c] += clip->samples()[f * clip->channels() + (clip->channels() == 2 ? c : 0)];
    }
    return out;
}

TEST(SoundLibraryTest, TheCrowdBedSitsUnderTheMatchAndAGoalStaysClearOfFullScale) {
    const float bed = sound::mixLoudness("crowd");
    for (const char* effect : {"shoot", "goalkeeper_catch", "ball_hit_bar", "ball_hit_goal_signal",
                               "ball_hit_goal_extra_signal", "crowd_out", "startWistle", "gameIsFinishedWistle"})
        EXPECT_GE(sound::mixLoudness(effect), bed + 8.0f) << effect << " is lost in the crowd";
    EXPECT_GE(sound::mixLoudness("crowd_goal"), bed + 12.0f) << "the roar of a goal";
    EXPECT_GT(sound::mixLoudness("crowd_goal"), sound::mixLoudness("crowd_out")) << "a goal beats a groan";

    // The busiest moment: a shot off the post and the keeper's glove into the goal, the signal and
    // the roar in the same frame, over the bed.
    const std::vector<float> goal =
        mixed({"crowd", "crowd_goal", "ball_hit_goal_extra_signal", "ball_hit_bar", "goalkeeper_catch"});
    // The sum is never clipped, so coinciding peaks of several clips can exceed 1. The limit is
    // 10^(-1/20), about 0.891, which is 1 dB below full scale.
    float peak = 0.0f;
    for (float s : goal) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.891f) << "within 1 dB of full scale";
}

TEST(SoundLibraryTest, ClipsComeOutTheSameEveryTime) {
    for (const char* name : {"shoot", "ball_hit_net", "gameIsFinishedWistle"}) {
        // Two separate makes are compared sample for sample with no tolerance, so any random state
        // carried from one call to the next would fail here.
        const AudioClipPtr a = sound::makeSound(name), b = sound::makeSound(name);
        EXPECT_EQ(a->samples(), b->samples()) << name;
    }
}

}  // namespace
