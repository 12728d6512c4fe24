#pragma once

class BallTarget;
class CameraManager;
class GoalDetermine;
class GoalKeeperSteering;
class Shoot;
class SwitchCamera;
class Wall;

namespace content {

// The set piece both the duel and the practice scene play on: stadium, goal, ball, cameras and the
// shot, goal-detection and camera components wired together.
struct MatchStage {
    Shoot* shoot = nullptr;
    GoalDetermine* goalDetermine = nullptr;
    BallTarget* ballTarget = nullptr;
    CameraManager* cameraManager = nullptr;
    SwitchCamera* switchCamera = nullptr;
    Wall* wall = nullptr;
    GoalKeeperSteering* steering = nullptr;  // the keeper's steering buttons, on a canvas of their own
};

// Values the shot controller gets in every match scene.
inline constexpr float kBallControlLimit = 4.0f;  // steering ends 4 m before the goal line

// The main camera's distance behind the ball by the screen's shape, metres (negative: behind the
// ball); chosen again whenever the screen turns.
inline constexpr float kLandscapeCameraDistance = -7.0f;
inline constexpr float kPortraitCameraDistance = -5.0f;

// Builds the stage into the scene being built.
MatchStage buildMatchStage();

// "Game": the free-kick duel.
void buildGameScene();

}  // namespace content
