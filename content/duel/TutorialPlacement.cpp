#include "content/duel/TutorialPlacement.h"

#include "content/art/DuelArt.h"
#include "content/props/Goal.h"
#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

void TutorialPlacement::lateUpdate() {
    const Shoot* shoot = Shoot::share;
    if (!_art || !shoot || !shoot->mainCamera()) return;
    const vx::Canvas* canvas = _art->gameObject().getComponentInParent<vx::Canvas>();
    if (!canvas) return;
    const float scale =
        canvas->scaleFor({static_cast<float>(vx::Screen::width()), static_cast<float>(vx::Screen::height())});
    const vx::Vec3 ball = shoot->mainCamera()->worldToScreenPoint(shoot->ballPosition());
    _art->setPosition({ball.x / scale, ball.y / scale});
    // Sized so the drawn goal stands on the real one: the drawn swipe then ends where a kick fires,
    // on a wide screen and on a tall one alike.
    const vx::Vec3 bar = shoot->mainCamera()->worldToScreenPoint({0.0f, content::kGoalHeight, 0.0f});
    const float height = (bar.y - ball.y) / scale / vx::art::kTutorialBarAboveBall;
    if (height > 0.0f) _art->setSize({height / vx::art::kTutorialAspect, height});
}
