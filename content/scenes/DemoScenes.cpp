#include "content/scenes/DemoScenes.h"

#include "content/scenes/GameScene.h"
#include "content/tuning/DemoLoop.h"
#include "content/tuning/TuningPanels.h"
#include "opponents/GoalKeeper.h"
#include "opponents/ShootAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "tuning/DemoGoalKeeper.h"
#include "tuning/DemoShootAI.h"

namespace content {

namespace {

constexpr int kDemoComputerLevel = 6;  // a keeper in the middle of the computer's range

vx::Canvas& tuningCanvas() { return vx::UiFactory::canvas("Tuning"); }

}  // namespace

// The demo loop comes before the stage: its recorders then hear the ball's first placement, so the
// first shot's recording stops near the goal like every later one.
void buildShootDemoScene() {
    DemoLoop loop = buildDemoLoop(kDemoComputerLevel);
    buildMatchStage();
    vx::Canvas& canvas = tuningCanvas();
    buildShotPanel(canvas);
    buildReplayPanel(canvas, *loop.demo);
}

void buildKeeperDemoScene() {
    buildDemoLoop(kDemoComputerLevel);
    const MatchStage stage = buildMatchStage();
    // The computer's kicks are its own; the panel's kick button serves when the computer keeps goal.
    static_cast<ShootAI*>(stage.shoot)->willBeShootByUser = false;
    buildKeeperPanels(tuningCanvas(), *vx::findObjectOfType<GoalKeeper>());
    // After the demo loop: its starting level comes first, then keeping goal gives the human level.
    vx::GameObject::create("Demo GoalKeeper").addComponent<DemoGoalKeeper>();
}

void buildShooterDemoScene() {
    buildDemoLoop(kDemoComputerLevel);
    const MatchStage stage = buildMatchStage();
    auto& demo = vx::GameObject::create("Demo Shoot AI").addComponent<DemoShootAI>();
    buildShooterPanel(tuningCanvas(), demo, *static_cast<ShootAI*>(stage.shoot));
}

}  // namespace content
