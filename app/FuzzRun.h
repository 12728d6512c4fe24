#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RandomStream.h"

struct Options;
class AutoPlayer;

namespace vx {
class Runtime;
}

// --fuzz N: N stand-alone duels one after another, each left for the menu and the next started from
// there, played by the duel bot with random input thrown in: swipes of any length, direction and
// speed anywhere on the screen and bends after them, presses of every shown button, pauses and
// resumes, the keeper's steering keys and other keys, and changes of the screen size. The game's
// rules are checked at every frame and at every event; the first broken one ends the run.
class FuzzRun {
public:
    explicit FuzzRun(const Options& options);
    ~FuzzRun();
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;

    // Before the frame that shows game time frameTime: checks, the next duel when one is over, and
    // this frame's random input.
    void beforeTick(vx::Runtime& rt, double frameTime);
    bool over() const { return _duelsDone >= _duelsWanted || !_broken.empty(); }
    // The first broken rule, with the seed and frame: "fuzz seed 7 frame 1234 (duel 2): ..."; empty while all hold.
    const std::string& broken() const { return _broken; }
    // "fuzz seed 7: 10 duels, 104 kicks, 9 returns to the menu checked; every rule held"
    std::string summary() const;

private:
    enum class Phase { Duel, Menu };
    struct Gesture;

    void fail(const std::string& rule);
    void subscribe();
    void checkFrame(vx::Runtime& rt);
    void duelOver(vx::Runtime& rt);
    void checkMenu(vx::Runtime& rt);
    // Makes a new stand-alone duel of random teams and stage the tournament manager's current match.
    void launchNext(vx::Runtime& rt);
    void startDuel(vx::Runtime& rt, std::uint64_t botSeed);
    // now: real seconds since the start (the runtime's unscaled time).
    void noise(vx::Runtime& rt, double frameTime, double now);
    void startGesture(vx::Runtime& rt, double now);
    vx::Vec2 anywhere(const vx::Runtime& rt);
    vx::Vec2 jitter(float reach);  // a random offset of up to reach pixels each way
    float uniform(float a, float b) { return _random.uniform(a, b); }

    std::unique_ptr<Options> _options;
    std::uint64_t _seed;
    int _duelsWanted;
    vx::RandomStream _random;
    std::unique_ptr<AutoPlayer> _bot;
    std::unique_ptr<Gesture> _gesture;
    std::vector<std::function<void()>> _unsubscribe;

    Phase _phase = Phase::Duel;
    std::int64_t _frame = 0;
    double _menuSince = 0.0;   // real seconds when the menu was loaded
    double _lastKickAt = 0.0;  // real seconds of the last kick or duel start, for a duel that stalls
    bool _paused = false;      // the fuzz has sent the application to the background

    // What the rules watch.
    int _duelsDone = 0, _duelsEnded = 0, _kicks = 0, _menuReturns = 0;
    bool _kickOpen = false;   // a kick has no finish yet
    bool _duelEnd = false;    // this duel raised its end
    bool _turnBegan = false;  // a turn was prepared since the last frame
    int _turn = -1;           // count of the current turn; even: the player kicks
    int _goals[2] = {0, 0};   // the player's and the computer's in this duel
    std::vector<std::size_t> _handlers;  // subscribers of the game's static events at the first menu
    std::size_t _objects = 0;            // live objects at the first menu
    std::string _broken;
};
