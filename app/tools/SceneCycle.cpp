// valdorix-cycle N DATA_DIR: loads the menu and a duel in turn N times, ticking a few frames in each,
// and prints the resident memory after 10 round trips, the peak and the final figure, in MiB. What a
// round trip leaves behind shows as memory that keeps growing.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/MatchLaunch.h"
#include "app/Paths.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

namespace {

constexpr int kFrames = 30;  // frames each scene runs before the next load
constexpr float kFrame = 1.0f / 60.0f;

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int trips = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc != 3 || trips < 10) {
        std::fprintf(stderr, "usage: valdorix-cycle ROUND_TRIPS(10 or more) DATA_DIR\n");
        return 2;
    }
    vx::Log::setVerbose(false);
    Options options;
    options.scene = MainManager::kMenuScene;
    vx::Runtime runtime;
    runtime.setScreenSize(options.width, options.height);
    if (!startGame(runtime, options, Paths::resolve(argv[2]), options.seed)) return 1;
    double afterTen = 0.0, peak = 0.0, now = 0.0;
    for (int trip = 1; trip <= trips; ++trip) {
        launchMatch(runtime, options, static_cast<std::uint64_t>(trip));
        runtime.loadScene(MainManager::kGameScene);
        for (int f = 0; f < kFrames; ++f) runtime.tick(kFrame);
        const bool dueled = runtime.activeSceneName() == MainManager::kGameScene;
        MainManager::Instance().m_GameState = MainManager::GameState::Menu;
        runtime.loadScene(MainManager::kMenuScene);
        for (int f = 0; f < kFrames; ++f) runtime.tick(kFrame);
        // A scene that did not load, or one that moved on by itself, would make the figures mean nothing.
        if (!dueled || runtime.activeSceneName() != MainManager::kMenuScene) {
            std::fprintf(stderr, "cycle: round trip %d did not reach %s\n", trip, dueled ? "the menu" : "the duel");
            return 1;
        }
        now = residentMiB();
        peak = std::max(peak, now);
        if (trip == 10) afterTen = now;
    }
    std::printf("cycle: %d Menu<->Game round trips: %.1f MiB after 10, peak %.1f MiB, final %.1f MiB (%+.1f%% of after 10)\n",
                trips, afterTen, peak, now, 100.0 * (now - afterTen) / afterTen);
    return 0;
}
