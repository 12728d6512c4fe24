#include "content/sound/SoundLibrary.h"

#include "content/sound/BallSounds.h"
#include "content/sound/CrowdSounds.h"
#include "content/sound/Loudness.h"
#include "content/sound/MenuMusic.h"
#include "content/sound/SignalSounds.h"
#include "content/sound/SoundTools.h"
#include "content/sound/WhistleSounds.h"

namespace vx::sound {

namespace {
struct Entry {
    const char* name;
    AudioClipPtr (*make)();
    float loudness;      // LUFS over the clip's loudest 400 ms (see Loudness.h)
    int channels;        // of the made clip
    std::size_t frames;  // of the made clip, at kRate
};

// The mix of the match: every clip plays at full volume, so the balance lives here. The crowd bed
// sits well under everything; the kick, the keeper and the frame come through it; the goal
// signals and the whistles speak up; the crowd's roar at a goal is the loudest moment, and a whole
// goal (roar, signal, post and bed together) stays clear of full scale.
// The clip names are the game's resource names, spelling included. Each clip's shape is written
// down too, so a run that plays no sound knows how long each would last without making it.
constexpr Entry kSounds[] = {
    {"startWistle", makeStartWhistle, -17.0f, 1, 52038},
    {"gameIsFinishedWistle", makeGameIsFinishedWhistle, -16.0f, 1, 84672},
    {"shoot", makeShoot, -19.0f, 1, 19845},
    {"goalkeeper_catch", makeGoalkeeperCatch, -20.0f, 1, 15435},
    {"whistle", makeWhistle, -18.0f, 1, 25578},
    {"crowd_goal", makeCrowdGoal, -16.0f, 2, 220500},
    {"crowd_out", makeCrowdOut, -18.0f, 2, 132300},
    {"button", makeButton, -24.0f, 1, 3969},
    {"ball_hit_bar", makeBallHitBar, -17.0f, 1, 88200},
    {"ball_hit_net", makeBallHitNet, -21.0f, 1, 39690},
    {"ball_hit_player_wall", makeBallHitPlayerWall, -20.0f, 1, 15435},
    {"ball_hit_goal_signal", makeGoalSignal, -18.0f, 2, 110250},
    {"ball_hit_goal_extra_signal", makeGoalExtraSignal, -17.0f, 2, 105840},
    {"crowd", makeCrowd, -28.0f, 2, 441000},
    {"BG_Football_Menu", makeMenuMusic, -18.0f, 2, 705600},
    {"BG_Football_Fast", makeFastMusic, -18.0f, 2, 564480},
};
}  // namespace

AudioClipPtr makeSound(std::string_view name) {
    for (const Entry& e : kSounds)
        if (name == e.name) return withLoudness(*e.make(), e.loudness, kMaxClipPeak);
    return nullptr;
}

AudioClipPtr makeUnheardSound(std::string_view name) {
    for (const Entry& e : kSounds)
        if (name == e.name) return std::make_shared<AudioClip>(AudioClip::unheard(e.name, kRate, e.channels, e.frames));
    return nullptr;
}

float mixLoudness(std::string_view name) {
    for (const Entry& e : kSounds)
        if (name == e.name) return e.loudness;
    return 0.0f;
}

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const Entry& e : kSounds) names.emplace_back(e.name);
    return names;
}

}  // namespace vx::sound
