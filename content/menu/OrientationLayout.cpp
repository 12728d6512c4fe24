/*
 * Places the object's widget by the screen's current shape; because update runs this too, a turned
 * or resized screen is picked up without any event.
 */
#include "content/menu/OrientationLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Label.h"

namespace content {

void OrientationLayout::apply() {
    vx::Widget* widget = gameObject().getComponent<vx::Widget>();
    if (!widget) return;
    const Placement& p = vx::Screen::isPortrait() ? portrait : landscape;
    widget->place(p.anchor, p.position, p.size);
    if (p.fontSize > 0.0f)
        if (auto* label = dynamic_cast<vx::Label*>(widget)) label->setFontSize(p.fontSize);
}

}  // namespace content
