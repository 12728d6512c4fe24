#pragma once

#include "content/scenes/GameScene.h"
#include "platform/core/Runtime.h"

// The duel's set piece without the duel's turns, for tests of the stage's own rules: nothing moves
// the ball, the keeper or the cameras but the test. Returns the scene's name.
inline const char* registerStageScene() {
    vx::Runtime::registerScene("Stage", [] { content::buildMatchStage(); });
    return "Stage";
}
