#include "content/scenes/GameScene.h"

#include "content/duel/DuelScreen.h"
#include "content/props/Ball.h"
#include "content/keeper/KeeperLevels.h"
#include "content/keeper/KeeperProp.h"
#include "content/keeper/KeeperSteering.h"
#include "content/props/Goal.h"
#include "content/props/MatchPresentation.h"
#include "content/props/Recorders.h"
#include "content/props/Stadium.h"
#include "content/props/Wall.h"
#include "match/BallTarget.h"
#include "match/GoalDetermine.h"
#include "match/SimpleMatchLogic.h"
#include "match/Shoot.h"
#include "opponents/MyMultiSelection.h"
#include "opponents/ShootAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "presentation/CameraManager.h"
#include "presentation/SmoothLookAt.h"
#include "presentation/SwitchCamera.h"

namespace content {

namespace {

vx::Camera& camera(const char* name) {
    vx::GameObject& go = vx::GameObject::create(name);
    auto& cam = go.addComponent<vx::Camera>();
    cam.setClipPlanes(0.1f, 600.0f);
    return cam;
}

// The pitch as the ball feels it. The kick ray passes through it: a finger below the horizon aims
// at nothing, so the ball is always aimed at the goal or the wall behind it.
void pitchCollider() {
    vx::GameObject& go = vx::GameObject::create("Pitch Collider");
    go.transform().setPosition({0.0f, -0.5f, 0.0f});
    auto& c = go.addComponent<vx::BoxCollider>();
    c.setSize({200.0f, 1.0f, 200.0f});
    c.setIgnoreRaycast(true);
    c.setMaterial({0.5f, 0.6f, vx::PhysicMaterialCombine::Average, vx::PhysicMaterialCombine::Average});
}

}  // namespace

MatchStage buildMatchStage() {
    MatchStage stage;
    buildStadium();
    pitchCollider();
    const GoalParts goal = buildGoal();
    const BallParts ball = buildBall();

    vx::GameObject& target = vx::GameObject::create("Ball Target");
    vx::GameObject& targetPrevious = vx::GameObject::create("Ball Target Previous");

    vx::Camera& mainCam = camera("Main Camera");
    mainCam.gameObject().setTag("MainCamera");
    mainCam.gameObject().addComponent<SmoothLookAt>();
    vx::Camera& backCam = camera("Back Camera");
    backCam.gameObject().setActive(false);

    auto& cameras = vx::GameObject::create("Camera Manager").addComponent<CameraManager>();
    cameras._cameraMain = &mainCam.gameObject();
    cameras._cameraBack = &backCam.gameObject();
    cameras._camerasMain = {&mainCam, &backCam};
    // A swipe lifts the ball by its share of the screen's height. On a phone the default view puts
    // the goal mouth where a swipe from the ball lifts it about right; a wide screen shows the goal
    // taller, so the camera stands further back for the same feel.
    cameras.cameraMainDistancePortrait = kPortraitCameraDistance;
    cameras.cameraMainDistanceLandscape = kLandscapeCameraDistance;
    stage.cameraManager = &cameras;

    auto& switcher = vx::GameObject::create("Switch Camera").addComponent<SwitchCamera>();
    switcher._cameraFront = &mainCam.gameObject();
    switcher._cameraBack = &backCam.gameObject();
    switcher._matNetGoal = goal.netMaterial;
    stage.switchCamera = &switcher;

    // The same controller serves the player's swipes and the computer's kicks.
    auto& shoot = ball.ball->addComponent<ShootAI>();
    ball.ball->addComponent<MyMultiSelection>();
    shoot._ball = ball.body;
    shoot._ballTarget = &target;
    shoot._ballShadow = ball.shadow;
    shoot._effect = ball.trail;
    shoot._ballControlLimit = kBallControlLimit;
    shoot._enableTouch = true;
    stage.shoot = &shoot;

    vx::Transform& goalFrame = goal.root->transform();
    stage.wall = buildWall(*goalFrame.find("Post Left"), *goalFrame.find("Post Right")).wall;

    auto& detector = goal.root->addComponent<GoalDetermine>();
    detector._pointLeft = goal.pointLeft;
    detector._pointRight = goal.pointRight;
    detector._pointUp = goal.pointUp;
    detector._pointDown = goal.pointDown;
    detector._pointBack = goal.pointBack;
    detector._areaTop = goal.areaTop;
    detector._areaLeft = goal.areaLeft;
    detector._areaRight = goal.areaRight;
    detector._areaCornerLeft = goal.areaCornerLeft;
    detector._areaCornerRight = goal.areaCornerRight;
    detector._effectTop = goal.effectTop;
    detector._effectLeft = goal.effectLeft;
    detector._effectRight = goal.effectRight;
    detector._effectCornerLeft = goal.effectCornerLeft;
    detector._effectCornerRight = goal.effectCornerRight;
    detector._goalIcon = goal.goalIcon;
    detector._matCenter = goal.matCenter;
    detector._centerNormal = goal.centerNormal;
    detector._centerCritical = goal.centerCritical;
    stage.goalDetermine = &detector;

    auto& marker = vx::GameObject::create("Ball Target Manager").addComponent<BallTarget>();
    marker._ball = ball.ball;
    marker._ballTarget = &target;
    marker._ballTargetPrevious = &targetPrevious;
    marker._endPoint = goal.endPoint;
    stage.ballTarget = &marker;

    // The keeper stands between the posts; it finds them through the goal detector.
    detector._poleLeft = &goal.root->transform().find("Post Left")->gameObject();
    detector._poleRight = &goal.root->transform().find("Post Right")->gameObject();
    const KeeperParts keeper = buildKeeper();
    // The kit last: it is the one that turns see-through in the back view, so the ball shows
    // through the keeper's body.
    switcher._matGK1 = keeper.body.skin;
    switcher._matGK2 = keeper.body.gloves;
    switcher._matGK3 = keeper.body.kit;
    addKeeperLevels(keeper);
    stage.steering = &buildKeeperSteering();
    buildMatchPresentation();
    return stage;
}

void buildGameScene() {
    // The recorders first, so they hear the ball's first placement too.
    buildRecorders();
    const MatchStage stage = buildMatchStage();
    const DuelScreen screen = buildDuelScreen(*stage.steering);
    // Made last, so every part of the stage has started when it prepares the first kick.
    auto& logic = vx::GameObject::create("Match Logic").addComponent<SimpleMatchLogic>();
    wireDuelScreen(logic, screen);
}

}  // namespace content
