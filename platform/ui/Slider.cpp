/*
 * Turns a screen point into a 0..1 value along a track and shows that value by moving the handle,
 * using the same track for both while the handle has a Widget parent.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace vx {

namespace {
Widget* parentWidget(const Widget* w) {
    Transform* p = w ? w->gameObject().transform().parent() : nullptr;
    return p ? p->gameObject().getComponent<Widget>() : nullptr;
}
}  // namespace

void Slider::setHandle(Widget* handle) {
    _handle = handle;
    showValue();
}

float Slider::valueAt(Vec2 screen) const {
    const Widget* track = parentWidget(_handle);
    if (!track) track = parentWidget(fill());
    if (!track) track = widget();
    if (!track || !track->laidOut()) return value();
    const Rect r = track->rect();
    const float x = track->screenToLocal(screen).x;
    return std::isfinite(x) ? inverseLerp(r.min.x, r.max.x, x) : value();  // a track scaled to nothing
}

void Slider::showValue() {
    ProgressBar::showValue();
    if (!_handle) return;
    // Equal x anchors pin the handle at that fraction of its parent's width: 0.25 lies a quarter
    // along.
    _handle->setAnchors({value(), 0.0f}, {value(), 1.0f});
    _handle->setPosition({0.0f, 0.0f});
}

}  // namespace vx
