#include "content/menu/OrientationLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace content {

void OrientationLayout::apply() {
    vx::Widget* widget = gameObject().getComponent<vx::Widget>();
    if (!widget) return;
    const Placement& p = vx::Screen::isPortrait() ? portrait : landscape;
    widget->place(p.anchor, p.position, p.size);
}

}  // namespace content
