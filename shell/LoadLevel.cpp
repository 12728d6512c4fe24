/*
 * Passes a fixed scene name to the runtime for each button.
 */
#include "shell/LoadLevel.h"

#include "platform/core/Runtime.h"

void LoadLevel::LoadPlay() { vx::Runtime::current().loadScene("02_Play"); }

void LoadLevel::LoadStage() { vx::Runtime::current().loadScene("03_Stage"); }

void LoadLevel::LoadTitle() {
    // ButtonPause may have set the scale to 0; time must run again whether or not the scene loads.
    vx::Time::setTimeScale(1.0f);
    vx::Runtime::current().loadScene("01_Title");
}

void LoadLevel::LoadEndpopup() { vx::Runtime::current().loadScene("04_Endpopup"); }

void LoadLevel::LoadAnimation() { vx::Runtime::current().loadScene("05_Animation"); }
