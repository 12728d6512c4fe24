/*
 * Builds the match stage first, then the turns and their role switch, which work on the stage's
 * ball, wall and keeper.
 */
#include "content/scenes/PracticeScene.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "content/scenes/PracticeTurns.h"
#include "platform/core/GameObject.h"

namespace content {

void buildPracticeScene() {
    buildMatchStage();
    buildKeepGoalSwitch(vx::GameObject::create("Practice").addComponent<PracticeTurns>());
}

}  // namespace content
