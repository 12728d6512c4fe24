#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/RandomStream.h"

namespace vx {
class InputState;
class Runtime;
}  // namespace vx

// The player bot of --autoplay: plays the player's side of a duel through the pointer, as a finger
// would. On its kicks it flicks from the ball toward a chosen point of the goal mouth clear of the
// wall and bends the ball toward it in flight; on the computer's kicks it holds the keeper's
// steering buttons toward where the ball will cross; when the duel is over it can press the result
// popup's button. It misjudges like a person (aim, timing, reading the flight), so it neither
// always scores nor always misses. Its choices come from its own seeded generator, so the game's
// own randomness runs as it would under a human.
class AutoPlayer {
public:
    explicit AutoPlayer(std::uint64_t seed);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Presses the result popup's button when a duel is over (in a tournament); otherwise the bot
    // stops there and the run is over.
    void setPressNextAtEnd(bool press) { _pressNextAtEnd = press; }

    // Queues the bot's pointer events for the frame about to run at game time frameTime.
    // mayStart: nothing else (a script) will use the pointer soon, so a new gesture may begin.
    void beforeTick(vx::Runtime& rt, double frameTime, bool mayStart);
    // Someone else takes the pointer now: let go of it.
    void yieldPointer(vx::InputState& input);

    // Taps the centre of the shown button of that name; false when no such button shows.
    bool tapShownButton(vx::Runtime& rt, std::string_view name);

    // A duel ended and the bot will not press on: the run has nothing more to play.
    bool finished() const { return _finished; }

private:
    enum class Phase {
        Idle,   // waiting for a kick or for the popup
        Aim,    // player's kick: waiting out the reaction time
        Flick,  // pressed on the ball, moving up
        Bend,   // kicked: steering the ball while the finger is down
        Keep,   // computer's kick: holding a steering button or not
        Done,   // this kick needs nothing more
    };

    void turnPrepared(int count);
    void planKick(vx::Runtime& rt);
    void flick(vx::Runtime& rt);
    void bend(vx::Runtime& rt);
    void keep(vx::Runtime& rt, double frameTime);
    void endOfDuel(vx::Runtime& rt, double frameTime);
    // Holds (side +1 or -1) or releases (0) the keeper's steering buttons.
    void steer(vx::Runtime& rt, int side);
    void press(vx::InputState& input, vx::Vec2 at);
    void moveTo(vx::InputState& input, vx::Vec2 to);
    void release(vx::InputState& input);
    float uniform(float a, float b) { return _random.uniform(a, b); }
    float normal(float sigma) { return _random.normal(0.0f, sigma); }

    vx::RandomStream _random;
    vx::Event<int>::Token _turnToken = 0;
    bool _pressNextAtEnd = false;
    bool _finished = false;

    Phase _phase = Phase::Idle;
    int _kick = -1;             // count of the kick being played
    bool _newKick = false;      // a kick was prepared since the last frame
    double _actAt = 0.0;        // game time of the bot's next move
    double _endSeen = -1.0;     // game time the result popup was first seen
    vx::Vec3 _target{0.0f};     // where the bot wants the ball to cross the goal line, world m
    vx::Vec3 _aim{0.0f};        // where the flick sends it before the bend, world m
    vx::Vec2 _flickFrom{0.0f};  // pixels
    vx::Vec2 _flickTo{0.0f};
    int _flickStep = 0;
    float _bendSkill = 1.0f;  // share of the needed bend this kick's finger manages
    float _readError = 0.0f;  // how far off the bot reads the computer's shot, m
    int _steering = 0;        // the button held: +1 toward +x, -1 toward -x, 0 none
    bool _pointerDown = false;
    bool _mayStart = true;  // this frame a new press may begin
    vx::Vec2 _pointer{0.0f};
};
