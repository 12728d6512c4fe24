// A whole tournament played headless from the title to the end popup: the menu bot presses the
// buttons and picks a team, the duel bot plays each of the player's duels with real physics, and
// every other match is simulated. One iteration is one tournament with a fixed seed, so the
// iterations play the same tournament and their times compare: seed 7 reaches the semi-final
// (six duels), seed 3 ends in the round of 16 (four). Counters: the game seconds the tournament
// lasted and how many times faster than real time it ran.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

void BM_AutoplayedTournament(benchmark::State& state) {
    vx::Log::setQuiet(true);
    const fs::path dir = fs::temp_directory_path() / ("vx-tournament-bench-" + std::to_string(::getpid()));
    const std::string trace = (dir / "trace.jsonl").string();
    const std::string seed = std::to_string(state.range(0));
    double gameSeconds = 0.0, realSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);  // no best score or switches carried over from the last iteration
        fs::create_directories(dir);
        std::string error;
        const auto options = parseCommandLine({"--headless", "--scene", "Menu", "--autoplay", "--seed", seed,
                                               "--data-dir", dir.string(), "--trace", trace},
                                              error);
        if (!options) {
            state.SkipWithError(error.c_str());
            break;
        }
        const Paths paths{dir.string(), dir.string(), dir.string()};
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        const int status = runHeadless(*options, paths);
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        // The run must have reached the end popup; its last line's time is the tournament's length.
        std::ifstream in(trace);
        std::string line, last;
        bool ended = false;
        while (std::getline(in, line)) {
            if (line.find("\"event\":\"tournament_end\"") != std::string::npos) ended = true;
            last = line;
        }
        if (status != 0 || !ended) {
            state.SkipWithError("the tournament did not reach its end popup");
            break;
        }
        const auto t = last.find("\"t\":");
        if (t != std::string::npos) gameSeconds += std::stod(last.substr(t + 4));
        state.ResumeTiming();
    }
    fs::remove_all(dir);
    if (state.iterations() > 0 && realSeconds > 0.0) {
        state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
        state.counters["x_realtime"] = gameSeconds / realSeconds;
    }
}

}  // namespace

BENCHMARK(BM_AutoplayedTournament)->Arg(7)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
