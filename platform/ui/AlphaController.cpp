/*
 * Copies the plain alpha value onto the object's widget, if it has one.
 */
#include "platform/ui/AlphaController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace vx {

void AlphaController::apply() {
    if (Widget* w = gameObject().getComponent<Widget>()) w->setAlpha(alpha);
}

}  // namespace vx
