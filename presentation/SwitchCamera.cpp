/*
 * Shows one of two camera objects and sets the goalkeeper and net materials to suit the view.
 */
#include "presentation/SwitchCamera.h"

#include "platform/core/GameObject.h"

void SwitchCamera::awake() { share = this; }

void SwitchCamera::onDestroy() {
    // A later instance may have taken share over by now; its pointer must stay.
    if (share == this) share = nullptr;
}

void SwitchCamera::IsFront(bool front) {
    _isFront = front;
    _cameraFront->setActive(front);
    _cameraBack->setActive(!front);
    if (_matGK3) _matGK3->setShader(front ? "Diffuse" : "Transparent/Diffuse");
    const float alpha = front ? 1.0f : kBackAlpha;
    for (vx::Material* m : {_matGK1.get(), _matGK2.get(), _matGK3.get(), _matNetGoal.get()}) {
        if (!m) continue;
        vx::Vec4 c = m->color();
        c.a = alpha;
        m->setColor(c);
    }
}
