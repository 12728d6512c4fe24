/*
 * Shows an arrow over the ball for a moment when Shoot raises its event for a swipe below the
 * goal. The event calls cue, which starts the countdown in _left, and lateUpdate then moves and
 * fades the arrow until the time runs out.
 */
#include "content/duel/SwipeCue.h"

#include <algorithm>

#include "content/art/DuelArt.h"
#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Widget.h"

void SwipeCue::start() {
    Shoot::EventSwipeBelowGoal.add(this, &SwipeCue::cue);
    if (_arrow) _arrow->gameObject().setActive(false);
}

// Takes back what start added, so the event never calls a destroyed component.
void SwipeCue::onDestroy() { Shoot::EventSwipeBelowGoal.remove(this, &SwipeCue::cue); }

void SwipeCue::cue() {
    // A cue during an earlier one restarts the full time instead of adding to it.
    _left = kSeconds;
    if (_arrow) _arrow->gameObject().setActive(true);
}

void SwipeCue::lateUpdate() {
    if (!_arrow || _left <= 0.0f) return;
    _left -= vx::Time::unscaledDeltaTime();
    const Shoot* shoot = Shoot::share;
    const vx::Canvas* canvas = gameObject().getComponent<vx::Canvas>();
    if (_left <= 0.0f || !shoot || !shoot->mainCamera() || !canvas) {
        // With nothing to place it by, the arrow stays hidden until the next cue.
        _arrow->gameObject().setActive(false);
        return;
    }
    const float scale = canvas->scaleFor({static_cast<float>(vx::Screen::width()), static_cast<float>(vx::Screen::height())});
    const vx::Vec3 ball = shoot->mainCamera()->worldToScreenPoint(shoot->ballPosition());
    const float shown = 1.0f - _left / kSeconds;  // 0 to 1
    // With scale 2, a ball at screen height 400 and half the time gone, y is 200 + 50 + 30 = 280.
    _arrow->setPosition({ball.x / scale, ball.y / scale + 50.0f + kRise * shown});
    _arrow->setAlpha(std::min(1.0f, _left / 0.3f));  // fades over its last 0.3 s
}

SwipeCue& buildSwipeCue() {
    vx::art::addDuelSprites(vx::Runtime::current().system<vx::SpriteAtlas>());
    vx::Canvas& canvas = vx::UiFactory::canvas("Canvas_SwipeCue");
    canvas.setSortOrder(2);
    vx::Sprite& arrow = vx::UiFactory::sprite(canvas.transform(), "Swipe Cue", "duel_swipe_cue");
    arrow.setAnchors({0.0f, 0.0f});
    arrow.setPivot({0.5f, 0.0f});
    arrow.setSize({64.0f, 96.0f});
    arrow.setRaycastTarget(false);
    // Sits on the canvas, not the arrow, so hiding the arrow doesn't stop lateUpdate.
    auto& cue = canvas.gameObject().addComponent<SwipeCue>();
    cue._arrow = &arrow;
    return cue;
}
