#pragma once

class AutoResetAfterShootFinish;
class DemoShoot;
class DemoShootAI;
class GoalKeeper;
class GKDebug;
class GKHorizontalFlyDebug;
class RecordDebug;
class ShootAI;
class ShootAIDebug;
class ShootDebug;

namespace vx {
class Canvas;
}

namespace content {

// The tuning panels of the demo scenes, each a column at a screen edge on the canvas given, with its
// controls bound to the panel component's handlers.

// Top left: forward speed, distance, sideways spot and control window of the player's shot.
ShootDebug& buildShotPanel(vx::Canvas& canvas);
// Top right: replay and stop, the wall switch, and a new shot on the same or a new spot.
RecordDebug& buildReplayPanel(vx::Canvas& canvas, DemoShoot& demo);

struct KeeperPanels {
    GKDebug* keeper = nullptr;
    GKHorizontalFlyDebug* fly = nullptr;
    ShootAIDebug* kick = nullptr;  // behind the shoot button
};
// Top left: the keeper's lead factor, level and fly distance, and who keeps goal. At the bottom the
// match stage's steering buttons show while the player keeps goal, a kick of the computer while the
// computer does.
KeeperPanels buildKeeperPanels(vx::Canvas& canvas, const GoalKeeper& keeper);

// Top left: the computer shooter's side, curve level and difficulty, the last curve offset, the
// switch that lets the player shoot instead (and stops the automatic kicks), and a kick. The
// scene's components are passed in: their single-instance references are set only once the build ends.
ShootAIDebug& buildShooterPanel(vx::Canvas& canvas, DemoShootAI& demo, const ShootAI& ai);

}  // namespace content
