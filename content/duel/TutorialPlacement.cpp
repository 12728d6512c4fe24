/*
 * Projects the ball through the shot's camera in each late update and divides by the canvas scale,
 * turning screen pixels into the picture's canvas position.
 */
#include "content/duel/TutorialPlacement.h"

#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

void TutorialPlacement::lateUpdate() {
    const Shoot* shoot = Shoot::share;
    // Without a picture, shot or camera there is nothing to align, so the last position stays.
    if (!_art || !shoot || !shoot->_mainCam) return;
    const vx::Canvas* canvas = _art->gameObject().getComponentInParent<vx::Canvas>();
    if (!canvas) return;
    const float scale =
        canvas->scaleFor({static_cast<float>(vx::Screen::width()), static_cast<float>(vx::Screen::height())});
    const vx::Vec3 ball = shoot->_mainCam->worldToScreenPoint(shoot->_cachedTrans->position());
    _art->setPosition({ball.x / scale, ball.y / scale});
}
