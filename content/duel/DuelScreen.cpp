#include "content/duel/DuelScreen.h"

#include <algorithm>
#include <string>

#include "content/art/DuelArt.h"
#include "content/duel/DuelResultPanel.h"
#include "content/duel/PausePopup.h"
#include "content/duel/TutorialPlacement.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeperSteering.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Widget.h"
#include "tournament/NextClick.h"

namespace content {

namespace {

using vx::Anchor;
using vx::Vec2;
using vx::Vec4;

const Vec4 kShadow{0.0f, 0.0f, 0.0f, 0.55f};
const Vec4 kUpcoming = vx::rgba8(120, 126, 140, 190);  // a turn marker before its turn
constexpr float kMarkerSize = 38.0f;                   // reference pixels
constexpr float kMarkerGap = 8.0f;
constexpr float kShorterSide = 720.0f;  // the canvases' shorter reference side
constexpr float kPauseSize = 76.0f;

vx::Label& text(vx::Transform& parent, const char* name, const std::string& s, float size, Anchor anchor, Vec2 at,
                Vec2 box) {
    vx::Label& l = vx::UiFactory::label(parent, name, s, size);
    l.place(anchor, at, box);
    l.setStyle(vx::FontStyle::Bold);
    l.setShadow(kShadow, {2.0f, -2.0f});
    return l;
}

// Flags and the score line at the top centre; below them the turn number and the five markers.
void scoreBoard(vx::Transform& root, DuelScreen& screen) {
    // On a phone held upright the board leaves room for the pause button in the corner.
    // So does a square window, whose canvas is no wider than an upright phone's.
    const float canvasWidth =
        kShorterSide * static_cast<float>(vx::Screen::width()) /
        static_cast<float>(std::max(1, std::min(vx::Screen::width(), vx::Screen::height())));
    const float boardWidth = std::min(600.0f, canvasWidth - 2.0f * (kPauseSize + 34.0f));
    vx::Sprite& board = vx::UiFactory::panel(root, "Score Panel");
    board.place(Anchor::Top, {0.0f, -16.0f}, {boardWidth, 64.0f});
    vx::Sprite& flag1 = vx::UiFactory::sprite(board.transform(), "Match1_Flag1", "");
    flag1.place(Anchor::Left, {14.0f, 0.0f}, {57.0f, 38.0f});
    vx::Sprite& flag2 = vx::UiFactory::sprite(board.transform(), "Match1_Flag2", "");
    flag2.place(Anchor::Right, {-14.0f, 0.0f}, {57.0f, 38.0f});
    // Between the flags, with a gap to each, so long names shrink before they reach one.
    constexpr float flagSpan = 14.0f + 57.0f + 12.0f;
    vx::Label& line = text(board.transform(), "Label -  Match1", "", 30.0f, Anchor::Center, {0.0f, 0.0f},
                           {boardWidth - 2.0f * flagSpan, 48.0f});
    line.setShrinkToFit(true);

    // The goal counts live in the score line; these two are kept for the logic, out of sight.
    screen.goalsMe = &text(board.transform(), "Count Goal Me", "0", 24.0f, Anchor::Left, {0.0f, 0.0f}, {40.0f, 30.0f});
    screen.goalsAI = &text(board.transform(), "Count Goal AI", "0", 24.0f, Anchor::Right, {0.0f, 0.0f}, {40.0f, 30.0f});
    screen.goalsMe->gameObject().setActive(false);
    screen.goalsAI->gameObject().setActive(false);

    constexpr float badge = 48.0f;
    const float stripWidth = badge + 12.0f + SimpleMatchLogic::kRegularTurns * (kMarkerSize + kMarkerGap) + 10.0f;
    vx::Sprite& strip = vx::UiFactory::panel(root, "Turn Panel");
    strip.place(Anchor::Top, {0.0f, -88.0f}, {stripWidth, 56.0f});
    vx::Sprite& circle = vx::UiFactory::sprite(strip.transform(), "Turn Badge", "ui_circle");
    circle.place(Anchor::Left, {6.0f, 0.0f}, {badge, badge});
    circle.setColor(vx::UiFactory::kAccentColor);
    screen.turn = &text(circle.transform(), "Count Turn", "1", 28.0f, Anchor::Center, {0.0f, 0.0f}, {badge, badge});
    screen.turn->setColor(vx::UiFactory::kDarkTextColor);
    screen.turn->setShadow(Vec4(0.0f));
    for (int i = 0; i < SimpleMatchLogic::kRegularTurns; ++i) {
        const std::string name = "Turn Ball " + std::to_string(i + 1);
        vx::Sprite& ball = vx::UiFactory::sprite(strip.transform(), name, "duel_ball");
        ball.place(Anchor::Left, {badge + 18.0f + i * (kMarkerSize + kMarkerGap), 0.0f}, {kMarkerSize, kMarkerSize});
        ball.setColor(kUpcoming);
        screen.markers.push_back(&ball);
    }
}

// One of the big words: as wide as the screen less a margin each side (an upright phone is 720
// reference pixels across, "KURTARDIN!" at full size nearly as much), and shrunk to fit.
vx::Label& caption(vx::Transform& canvas, const char* name, float size) {
    vx::Label& l = text(canvas, name, "", size, Anchor::Center, {0.0f, 70.0f}, {0.0f, size * 1.35f});
    l.setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    l.setSize({-2.0f * 50.0f, size * 1.35f});
    l.setShrinkToFit(true);
    return l;
}

// The big words in the middle of the screen, each shown for a moment by the logic.
vx::GameObject& captions() {
    vx::Canvas& canvas = vx::UiFactory::canvas("Canvas_Captions");
    canvas.setSortOrder(1);
    vx::Label& goal = caption(canvas.transform(), "Label - Goal", 120.0f);
    goal.setColor(vx::UiFactory::kAccentColor);
    goal.setShadow({0.35f, 0.12f, 0.0f, 0.85f}, {5.0f, -5.0f});
    vx::Label& saved = caption(canvas.transform(), "Label - Saved", 100.0f);
    saved.setColor(vx::rgba8(140, 255, 160));
    saved.setShadow({0.0f, 0.2f, 0.05f, 0.85f}, {5.0f, -5.0f});
    // Never shown: a miss is told by the turn marker alone.
    caption(canvas.transform(), "Label - Missed", 100.0f);
    return canvas.gameObject();
}

// A dimmed screen with the wordless swipe-and-bend picture; it does not take the pointer, so the
// first swipe can already be made while it shows.
void tutorial() {
    vx::Canvas& canvas = vx::UiFactory::canvas("Canvas_Tutorial");
    canvas.setSortOrder(2);
    vx::Widget& overlay = vx::UiFactory::container(canvas.transform(), "Tutorial");
    vx::Sprite& dim = vx::UiFactory::sprite(overlay.transform(), "Dim", "ui_white");
    dim.stretch();
    dim.setColor({0.02f, 0.04f, 0.1f, 0.45f});
    vx::Sprite& art = vx::UiFactory::sprite(overlay.transform(), "Tutorial Art", "duel_tutorial");
    // As wide as fits under the score board; its pivot is the drawn ball, kept over the real one.
    const float width = std::min(680.0f, kShorterSide - 40.0f);
    art.setAnchors({0.0f, 0.0f});
    art.setPivot({0.5f, vx::art::kTutorialBallFromBottom});
    art.setSize({width, width * vx::art::kTutorialAspect});
    overlay.gameObject().addComponent<TutorialPlacement>()._art = &art;
}

// The steering buttons' canvas, renamed, with the pause button in the top-right corner.
vx::Button& controls(GoalKeeperSteering& steering, vx::GameObject& captions) {
    vx::GameObject& canvas = steering.gameObject();
    canvas.setName("Canvas_Control");
    vx::Button& pause = vx::UiFactory::button(canvas.transform(), "Pause", "II", 34.0f);
    pause.widget()->place(Anchor::TopRight, {-24.0f, -22.0f}, {kPauseSize, kPauseSize});
    pause.widget()->setColor({0.1f, 0.14f, 0.22f, 0.7f});
    pause.widget()->setTouchSize(vx::Vec2(vx::kFingertip));  // drawn small to keep the view clear
    buildPausePopup(pause, &captions);
    return pause;
}

void endPopup(DuelScreen& screen) {
    vx::Canvas& canvas = vx::UiFactory::canvas("Canvas_Popup");
    canvas.setSortOrder(3);
    vx::Widget& popup = vx::UiFactory::container(canvas.transform(), "Endpopup");
    vx::Sprite& dim = vx::UiFactory::sprite(popup.transform(), "Dim", "ui_white");
    dim.stretch();
    dim.setColor({0.0f, 0.02f, 0.08f, 0.55f});
    dim.setRaycastTarget(true);  // the pitch behind no longer takes the finger

    vx::Sprite& panel = vx::UiFactory::panel(popup.transform(), "Result Panel");
    panel.place(Anchor::Center, {0.0f, 0.0f}, {560.0f, 400.0f});
    vx::Sprite& band = vx::UiFactory::sprite(panel.transform(), "Result Band", "ui_pill");
    band.place(Anchor::Top, {0.0f, -30.0f}, {480.0f, 110.0f});
    band.setColor({1.0f, 1.0f, 1.0f, 0.08f});
    vx::Label& result =
        text(panel.transform(), "Label - Result", "", 72.0f, Anchor::Top, {0.0f, -30.0f}, {480.0f, 110.0f});
    result.setColor(vx::UiFactory::kAccentColor);
    result.setShrinkToFit(true);

    auto& final = panel.gameObject().addComponent<DuelResultPanel>();
    final._flag1 = &vx::UiFactory::sprite(panel.transform(), "Final Flag 1", "");
    final._flag1->place(Anchor::Center, {-150.0f, 10.0f}, {72.0f, 48.0f});
    final._flag2 = &vx::UiFactory::sprite(panel.transform(), "Final Flag 2", "");
    final._flag2->place(Anchor::Center, {150.0f, 10.0f}, {72.0f, 48.0f});
    final._score = &text(panel.transform(), "Final Score", "", 52.0f, Anchor::Center, {0.0f, 10.0f}, {200.0f, 64.0f});

    vx::Button& next = vx::UiFactory::button(panel.transform(), "Next", "▶", 44.0f);
    next.widget()->place(Anchor::Bottom, {0.0f, 36.0f}, {220.0f, 84.0f});
    next.widget()->setColor(vx::rgba8(46, 170, 80));
    next.widget()->setTouchSize(vx::Vec2(vx::kFingertip));
    next.defaultAction = true;  // Enter or a pad's A moves on
    auto& click = next.gameObject().addComponent<NextClick>();
    addDuelClick(next);
    next.onClick.push_back([&click] { click.OnClick(); });
    screen.next = &next;
    screen.endPopup = &popup.gameObject();
}

}  // namespace

DuelScreen buildDuelScreen(GoalKeeperSteering& steering) {
    vx::art::addDuelSprites(vx::Runtime::current().system<vx::SpriteAtlas>());
    DuelScreen screen;
    vx::Canvas& hud = vx::UiFactory::canvas("Canvas_Duel");
    scoreBoard(hud.transform(), screen);
    vx::GameObject& words = captions();
    tutorial();
    screen.pause = &controls(steering, words);
    endPopup(screen);
    return screen;
}

void wireDuelScreen(SimpleMatchLogic& logic, const DuelScreen& screen) {
    logic.sBalls = screen.markers;
    logic.textCountGoalMe = screen.goalsMe;
    logic.textCountGoalAI = screen.goalsAI;
    logic.textCountTurn = screen.turn;
    logic.panelResult = screen.endPopup;
}

}  // namespace content
