#include "content/sound/SoundLibrary.h"

#include "content/sound/BallSounds.h"
#include "content/sound/CrowdSounds.h"
#include "content/sound/MenuMusic.h"
#include "content/sound/SignalSounds.h"
#include "content/sound/WhistleSounds.h"

namespace vx::sound {

namespace {
struct Entry {
    const char* name;
    AudioClipPtr (*make)();
};

// The clip names are the game's resource names, spelling included.
constexpr Entry kSounds[] = {
    {"startWistle", makeStartWhistle},
    {"gameIsFinishedWistle", makeGameIsFinishedWhistle},
    {"shoot", makeShoot},
    {"goalkeeper_catch", makeGoalkeeperCatch},
    {"whistle", makeWhistle},
    {"crowd_goal", makeCrowdGoal},
    {"crowd_out", makeCrowdOut},
    {"button", makeButton},
    {"ball_hit_bar", makeBallHitBar},
    {"ball_hit_net", makeBallHitNet},
    {"ball_hit_player_wall", makeBallHitPlayerWall},
    {"ball_hit_goal_signal", makeGoalSignal},
    {"ball_hit_goal_extra_signal", makeGoalExtraSignal},
    {"crowd", makeCrowd},
    {"BG_Football_Menu", makeMenuMusic},
    {"BG_Football_Fast", makeFastMusic},
};
}  // namespace

AudioClipPtr makeSound(std::string_view name) {
    for (const Entry& e : kSounds)
        if (name == e.name) return e.make();
    return nullptr;
}

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const Entry& e : kSounds) names.emplace_back(e.name);
    return names;
}

}  // namespace vx::sound
