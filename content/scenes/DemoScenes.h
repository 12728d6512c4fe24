#pragma once

namespace content {

// Developer scenes without the duel: the match stage, both recorders and a shot loop, with tuning
// panels at the screen's edges.

// "ShootDemo": the player shoots at the computer keeper; the shot panel, replay and stop, the wall
// switch and a new shot on the same or a new spot.
void buildShootDemoScene();
// "KeeperDemo": the player keeps goal and the computer kicks every turn; the keeper panels.
void buildKeeperDemoScene();
// "ShooterDemo": the computer kicks every turn against the computer keeper; the shooter panel.
void buildShooterDemoScene();

}  // namespace content
