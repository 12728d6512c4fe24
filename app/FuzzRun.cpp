#include "app/FuzzRun.h"

#include <cmath>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"
#include "presentation/CameraManager.h"
#include "presentation/ShootRecord.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"
#include "tournament/MainManager.h"

namespace {

constexpr double kMenuSeconds = 3.0;     // seconds on the menu before the next duel
constexpr double kStallSeconds = 300.0;  // seconds without a kick that make a duel stuck
constexpr double kGestureChance = 1.0 / 90.0;  // per frame with no random gesture going on
constexpr double kResumeChance = 1.0 / 60.0;   // per frame with the game paused and back from the background

bool finite(const vx::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// How many handlers each of the game's static events holds now.
std::vector<std::size_t> handlerCounts() {
    // The order must match kHandlerNames, since checkMenu names a count by its index.
    return {Shoot::EventShoot.count(),
            Shoot::EventDidPrepareNewTurn.count(),
            Shoot::EventOnCollisionEnter.count(),
            Shoot::EventChangeSpeedZ.count(),
            Shoot::EventChangeBallZ.count(),
            Shoot::EventChangeBallX.count(),
            Shoot::EventChangeBallLimit.count(),
            GoalDetermine::EventFinishShoot.count(),
            SimpleMatchLogic::EventTurnPrepared.count(),
            SimpleMatchLogic::EventMatchEnd.count(),
            GoalKeeper::EventDive.count(),
            SlowMotion::EventSlowMotion.count(),
            ShootRecord::EventReplay.count(),
            SoundManager::EventPlaySound.count(),
            MainManager::EventMatchScore.count(),
            MainManager::EventGameOver.count()};
}

constexpr const char* kHandlerNames[] = {
    "Shoot::EventShoot",          "Shoot::EventDidPrepareNewTurn",       "Shoot::EventOnCollisionEnter",
    "Shoot::EventChangeSpeedZ",   "Shoot::EventChangeBallZ",             "Shoot::EventChangeBallX",
    "Shoot::EventChangeBallLimit", "GoalDetermine::EventFinishShoot",    "SimpleMatchLogic::EventTurnPrepared",
    "SimpleMatchLogic::EventMatchEnd", "GoalKeeper::EventDive",          "SlowMotion::EventSlowMotion",
    "ShootRecord::EventReplay",   "SoundManager::EventPlaySound",        "MainManager::EventMatchScore",
    "MainManager::EventGameOver"};

std::size_t liveObjects(const vx::Runtime& rt) {
    std::size_t n = 0;
    for (const auto& go : rt.objects()) n += !go->isDestroyed();
    return n;
}

template <class E, class F>
void listen(E& event, F handler, std::vector<std::function<void()>>& unsubscribe) {
    // The undo step keeps a reference to the event, so the event must outlive the list; the static
    // events passed here do.
    const auto token = event.add(std::move(handler));
    unsubscribe.push_back([&event, token] { event.remove(token); });
}

}  // namespace

// One random input in progress.
struct FuzzRun::Gesture {
    enum class Kind { Swipe, Key, Pause } kind = Kind::Swipe;
    double start = 0.0, swipeEnd = 0.0, end = 0.0;  // real seconds
    vx::Vec2 from{0.0f}, to{0.0f};
    vx::Vec2 bend{0.0f};  // pixels a second the finger keeps moving after the swipe, until the release
    vx::Key key = vx::Key::Left;
    bool pressed = false;
};

FuzzRun::FuzzRun(const Options& options)
    : _options(std::make_unique<Options>(options)),
      _seed(options.seed),
      _duelsWanted(options.fuzz),
      _random(options.seed ^ 0x9e3779b97f4a7c15ull) {
    _bot = std::make_unique<AutoPlayer>(_seed);
    subscribe();
}

FuzzRun::~FuzzRun() {
    // The handlers capture this, so they must be gone from the static events before the object is.
    for (auto& u : _unsubscribe) u();
}

void FuzzRun::subscribe() {
    listen(
        Shoot::EventShoot,
        [this] {
            // Kick and finish have to alternate: the flag opens here and closes in the finish
            // handler, so two kicks in a row or a finish alone shows at once.
            if (_kickOpen) fail("a kick before the last kick's finish");
            _kickOpen = true;
            ++_kicks;
            if (vx::Runtime::exists()) _lastKickAt = vx::Time::unscaledTime();
        },
        _unsubscribe);
    listen(
        GoalDetermine::EventFinishShoot,
        [this](bool goal, auto) {
            if (!_kickOpen) fail("a finish with no kick before it");
            _kickOpen = false;
            // Turn 0 is the player's and adds to _goals[0], turn 1 the computer's and adds to
            // _goals[1]; before any turn (-1) a goal is not counted.
            if (goal && _turn >= 0) ++_goals[_turn % 2 == 0 ? 0 : 1];
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventTurnPrepared,
        [this](int count) {
            if (_kickOpen) fail("turn " + std::to_string(count) + " began before the last kick's finish");
            _turn = count;
            _turnBegan = true;
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventMatchEnd,
        [this](int me, int ai) {
            if (_duelEnd) fail("a second duel_end in one duel");
            _duelEnd = true;
            if (me != _goals[0] || ai != _goals[1])
                fail("duel_end says " + std::to_string(me) + "-" + std::to_string(ai) + " but the goals seen were " +
                     std::to_string(_goals[0]) + "-" + std::to_string(_goals[1]));
        },
        _unsubscribe);
}

void FuzzRun::fail(const std::string& rule) {
    // Only the first broken rule stays, since later ones may just follow from it. The duel number
    // is one past those done: the first duel reports as 1.
    if (!_broken.empty()) return;
    _broken = "fuzz seed " + std::to_string(_seed) + " frame " + std::to_string(_frame) + " (duel " +
              std::to_string(_duelsDone + 1) + "): " + rule;
}

std::string FuzzRun::summary() const {
    // This does not look at _broken, so the closing words hold only when broken() is empty.
    return "fuzz seed " + std::to_string(_seed) + ": " + std::to_string(_duelsDone) + " duels (" +
           std::to_string(_duelsEnded) + " played to their end), " + std::to_string(_kicks) + " kicks, " +
           std::to_string(_menuReturns) + " returns to the menu checked; every rule held";
}

void FuzzRun::checkFrame(vx::Runtime& rt) {
    for (const auto& go : rt.objects()) {
        if (go->isDestroyed()) continue;
        if (!finite(go->transform().position())) fail("'" + go->name() + "' is at a position that is not finite");
        if (const vx::Rigidbody* body = go->getComponent<vx::Rigidbody>())
            if (!finite(body->velocity()) || !finite(body->position()))
                fail("the body of '" + go->name() + "' has a position or velocity that is not finite");
    }
    // A game paused (by the window or its pause button) as the turn began is checked once it goes on.
    const float scale = rt.time().timeScale;
    // _turnBegan stays set while time stands still, so the check waits for the first running frame
    // rather than being lost. A slow motion left on from the last kick would show here as, say,
    // 0.3.
    if (_turnBegan && !_paused && scale != 0.0f) {
        if (scale != 1.0f) fail("turn " + std::to_string(_turn) + " began with the time scale at " + std::to_string(scale));
        _turnBegan = false;
    }
}

void FuzzRun::beforeTick(vx::Runtime& rt, double frameTime) {
    if (over()) return;
    // Gestures and the stall are timed in real seconds: a paused game's time stands still.
    const double now = rt.time().unscaledTime;
    ++_frame;
    checkFrame(rt);
    if (_phase == Phase::Duel) {
        const bool left = rt.activeSceneName() != MainManager::kGameScene;  // a shown button took the player out of the duel
        if (left || _bot->finished()) {
            if (!left && !_duelEnd) fail("the duel's result showed without a duel_end");
            if (_kickOpen && !left) fail("the duel ended with a kick that had no finish");
            _duelsEnded += _duelEnd;
            duelOver(rt);
            return;
        }
        if (now - _lastKickAt > kStallSeconds)
            fail("no kick for " + std::to_string(static_cast<int>(kStallSeconds)) + " seconds (time scale " +
                 std::to_string(rt.time().timeScale) + ", game time " + std::to_string(frameTime) + ")");
        noise(rt, frameTime, now);
        return;
    }
    if (now - _menuSince >= kMenuSeconds) {
        if (++_duelsDone >= _duelsWanted) return;
        launchNext(rt);
        rt.loadScene(MainManager::kGameScene);
        startDuel(rt, _random.bits());
    }
}

void FuzzRun::duelOver(vx::Runtime& rt) {
    if (_gesture) {
        if (_gesture->kind == Gesture::Kind::Swipe) rt.input().pointerUp(_gesture->to);
        if (_gesture->kind == Gesture::Kind::Key) rt.input().keyUp(_gesture->key);
        _gesture.reset();
    }
    if (_paused) rt.sendApplicationPause(_paused = false);
    _bot->yieldPointer(rt.input());
    // A stand-alone duel belongs to no tournament: the menu opens on its title screen, as it does
    // with none going on, rather than carrying on a tournament of one match.
    MainManager::Instance().m_GameState = MainManager::GameState::Menu;
    // Loaded at once, outside a frame: what is live now is what the duel left behind and the menu.
    rt.loadScene(MainManager::kMenuScene);
    checkMenu(rt);
    _phase = Phase::Menu;
    _menuSince = rt.time().unscaledTime;
}

void FuzzRun::checkMenu(vx::Runtime& rt) {
    ++_menuReturns;
    const std::vector<std::size_t> handlers = handlerCounts();
    const std::size_t objects = liveObjects(rt);
    // The first return sets the baseline, which includes this class's own four handlers, so a run
    // of one duel compares nothing. If an event had 2 handlers then and 3 now, one was added since
    // and not removed.
    if (_handlers.empty()) {
        _handlers = handlers;
        _objects = objects;
        return;
    }
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i] != _handlers[i])
            fail(std::string(kHandlerNames[i]) + " has " + std::to_string(handlers[i]) +
                 " handlers on the menu, and had " + std::to_string(_handlers[i]) + " at the first return");
    if (objects != _objects)
        fail(std::to_string(objects) + " live objects on the menu, and " + std::to_string(_objects) +
             " at the first return");
}

void FuzzRun::launchNext(vx::Runtime& rt) {
    static const char* const kStages[] = {"Groups", "Round16", "Quarter", "Semi", "Final"};
    Options next = *_options;
    next.matchTeam1 = next.matchTeam2 = -1;
    next.stage = kStages[_random.uniformInt(0, 4)];
    launchMatch(rt, next, _random.bits());
}

void FuzzRun::startDuel(vx::Runtime& rt, std::uint64_t botSeed) {
    _bot = std::make_unique<AutoPlayer>(botSeed);
    _phase = Phase::Duel;
    _kickOpen = _duelEnd = _turnBegan = false;
    _turn = -1;
    _goals[0] = _goals[1] = 0;
    // The stall time starts afresh here, or the menu wait would count against the new duel.
    _lastKickAt = rt.time().unscaledTime;
}

vx::Vec2 FuzzRun::anywhere(const vx::Runtime& rt) {
    // Pixels of the present screen size, which a gesture may have changed. The braces fix the
    // order: x is drawn before y.
    return {uniform(0.0f, static_cast<float>(rt.screenWidth())), uniform(0.0f, static_cast<float>(rt.screenHeight()))};
}

void FuzzRun::noise(vx::Runtime& rt, double frameTime, double now) {
    vx::InputState& input = rt.input();
    // The game opens its pause popup when it goes to the background; a player back at it presses the
    // resume button within a second or so, instead of waiting for a random press to find it.
    if (!_gesture && !_paused && rt.time().timeScale == 0.0f && uniform(0.0f, 1.0f) < kResumeChance) {
        // A chance of 1 in 60 per frame waits a second on average at 60 frames a second.
        _bot->yieldPointer(input);
        _bot->tapShownButton(rt, "btn_resume");
        return;
    }
    if (!_gesture) {
        if (uniform(0.0f, 1.0f) < kGestureChance) startGesture(rt, now);
        // Still empty after a button press, a resize or a search that found no button: these
        // finish within startGesture, so the bot keeps this frame.
        if (!_gesture) {
            // Nothing random going on: the bot plays, unless a gesture is about to start.
            _bot->beforeTick(rt, frameTime, true);
            return;
        }
    }
    // The reference dies with the reset in the cases below, which is why the last line asks
    // _gesture again and not g.
    Gesture& g = *_gesture;
    switch (g.kind) {
        case Gesture::Kind::Swipe:
            if (!g.pressed) {
                _bot->yieldPointer(input);
                input.pointerDown(g.from);
                g.pressed = true;
            } else if (now < g.swipeEnd) {
                // With start 10.0 and swipeEnd 10.5, a frame at 10.2 lies 0.4 of the way. The
                // branch needs now below swipeEnd, so the divisor is above zero.
                const float f = static_cast<float>((now - g.start) / (g.swipeEnd - g.start));
                input.pointerMove(g.from + (g.to - g.from) * f);
            } else if (now < g.end) {
                input.pointerMove(g.to + g.bend * static_cast<float>(now - g.swipeEnd));
            } else {
                // Uses end and not now, so the release point does not depend on how late the frame
                // comes: a bend of 1000 pixels a second over 0.3 seconds lets go 300 pixels past
                // the target.
                input.pointerUp(g.to + g.bend * static_cast<float>(g.end - g.swipeEnd));
                _gesture.reset();
            }
            break;
        case Gesture::Kind::Key:
            if (!g.pressed) {
                input.keyDown(g.key);
                g.pressed = true;
            } else if (now >= g.end) {
                input.keyUp(g.key);
                _gesture.reset();
            }
            break;
        case Gesture::Kind::Pause:
            if (!g.pressed) {
                // Sets _paused too, so that neither the resume press nor the turn's time scale
                // check acts while this gesture holds the game.
                rt.sendApplicationPause(_paused = true);
                g.pressed = true;
            } else if (now >= g.end) {
                rt.sendApplicationPause(_paused = false);
                _gesture.reset();
            }
            break;
    }
    // Keys and pauses leave the pointer to the bot.
    if (_gesture && _gesture->kind != Gesture::Kind::Swipe) _bot->beforeTick(rt, frameTime, true);
}

vx::Vec2 FuzzRun::jitter(float reach) {
    // Drawn one at a time, y first, so every compiler draws them in the same order.
    const float y = uniform(-reach, reach);
    const float x = uniform(-reach, reach);
    return {x, y};
}

void FuzzRun::startGesture(vx::Runtime& rt, double now) {
    const float pick = uniform(0.0f, 1.0f);
    auto g = std::make_unique<Gesture>();
    g->start = now;
    if (pick < 0.45f) {
        // A swipe: from the ball or from anywhere, to anywhere, at any speed, often bent after.
        g->from = anywhere(rt);
        if (uniform(0.0f, 1.0f) < 0.5f && Shoot::share && CameraManager::share &&
            CameraManager::share->_cameraMainComponent) {
            const vx::Vec3 s = CameraManager::share->_cameraMainComponent->worldToScreenPoint(Shoot::share->ballPosition());
            if (std::isfinite(s.x) && std::isfinite(s.y)) g->from = vx::Vec2(s.x, s.y) + jitter(30.0f);
        }
        g->to = uniform(0.0f, 1.0f) < 0.2f ? g->from + jitter(4.0f) : anywhere(rt);
        g->swipeEnd = now + uniform(0.0f, 1.0f) * uniform(0.0f, 1.0f) * 1.2;
        const float bendFor = uniform(0.0f, 1.0f) < 0.5f ? 0.0f : uniform(0.05f, 1.5f);
        g->bend = {uniform(-1500.0f, 1500.0f), uniform(-600.0f, 600.0f)};
        g->end = g->swipeEnd + bendFor;
    } else if (pick < 0.65f) {
        // A press of any shown button.
        std::vector<vx::Vec2> buttons;
        rt.system<vx::UiSystem>().refresh();
        for (const auto& go : rt.objects()) {
            if (go->isDestroyed()) continue;
            for (const vx::Button* b : go->getComponents<vx::Button>())
                if (b->takesPointerNow() && b->widget() && b->widget()->laidOut())
                    buttons.push_back(b->widget()->screenRect().center());
        }
        if (buttons.empty()) return;
        const vx::Vec2 at = buttons[_random.index(buttons.size())];
        _bot->yieldPointer(rt.input());
        rt.input().pointerDown(at);
        rt.input().pointerUp(at);
        return;
    } else if (pick < 0.85f) {
        // The keeper's steering keys most often, and now and then any other key the game knows.
        static const vx::Key kSteer[] = {vx::Key::Left, vx::Key::Right, vx::Key::A, vx::Key::D};
        static const vx::Key kOther[] = {vx::Key::Up, vx::Key::Down, vx::Key::W, vx::Key::S, vx::Key::Space,
                                         vx::Key::Enter, vx::Key::Escape, vx::Key::Tab, vx::Key::Backspace,
                                         vx::Key::K, vx::Key::P, vx::Key::R, vx::Key::M, vx::Key::F1};
        g->kind = Gesture::Kind::Key;
        g->key = uniform(0.0f, 1.0f) < 0.75f ? kSteer[_random.uniformInt(0, 3)]
                                             : kOther[_random.uniformInt(0, 13)];
        g->end = now + uniform(0.02f, 2.0f);
    } else if (pick < 0.95f) {
        g->kind = Gesture::Kind::Pause;
        g->end = now + uniform(0.02f, 3.0f);
    } else {
        // Phones, tablets, desktops and odd windows, turned either way.
        static const int kSizes[][2] = {{1280, 720}, {720, 1280}, {1920, 1080}, {800, 600},
                                        {2400, 1080}, {1080, 2400}, {640, 360},  {1024, 768}};
        const auto& s = kSizes[_random.uniformInt(0, 7)];
        rt.setScreenSize(s[0], s[1]);
        return;
    }
    _gesture = std::move(g);
}
