#include "content/sound/SoundLibrary.h"

#include "content/sound/BallSounds.h"
#include "content/sound/CrowdSounds.h"
#include "content/sound/Loudness.h"
#include "content/sound/MenuMusic.h"
#include "content/sound/SignalSounds.h"
#include "content/sound/WhistleSounds.h"

namespace vx::sound {

namespace {
struct Entry {
    const char* name;
    AudioClipPtr (*make)();
    float loudness;  // LUFS over the clip's loudest 400 ms (see Loudness.h)
};

// The mix of the match: every clip plays at full volume, so the balance lives here. The crowd bed
// sits well under everything; the kick, the keeper and the frame come through it; the goal
// signals and the whistles speak up; the crowd's roar at a goal is the loudest moment, and a whole
// goal (roar, signal, post and bed together) stays clear of full scale.
// The clip names are the game's resource names, spelling included.
constexpr Entry kSounds[] = {
    {"startWistle", makeStartWhistle, -17.0f},
    {"gameIsFinishedWistle", makeGameIsFinishedWhistle, -16.0f},
    {"shoot", makeShoot, -19.0f},
    {"goalkeeper_catch", makeGoalkeeperCatch, -20.0f},
    {"whistle", makeWhistle, -18.0f},
    {"crowd_goal", makeCrowdGoal, -16.0f},
    {"crowd_out", makeCrowdOut, -18.0f},
    {"button", makeButton, -24.0f},
    {"ball_hit_bar", makeBallHitBar, -17.0f},
    {"ball_hit_net", makeBallHitNet, -21.0f},
    {"ball_hit_player_wall", makeBallHitPlayerWall, -20.0f},
    {"ball_hit_goal_signal", makeGoalSignal, -18.0f},
    {"ball_hit_goal_extra_signal", makeGoalExtraSignal, -17.0f},
    {"crowd", makeCrowd, -28.0f},
    {"BG_Football_Menu", makeMenuMusic, -18.0f},
    {"BG_Football_Fast", makeFastMusic, -18.0f},
};
}  // namespace

AudioClipPtr makeSound(std::string_view name) {
    for (const Entry& e : kSounds)
        if (name == e.name) return withLoudness(*e.make(), e.loudness, kMaxClipPeak);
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
