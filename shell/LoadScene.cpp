/*
 * Hands the name it is given straight to the runtime's scene loader.
 */
#include "shell/LoadScene.h"

#include "platform/core/Runtime.h"

void LoadScene::LoadSceneName(const std::string& sceneName) { vx::Runtime::current().loadScene(sceneName); }
