/*
 * A release over the button runs its click handlers; one elsewhere does nothing.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Handlers.h"

namespace vx {

void Button::click() { callHandlers(onClick); }

void Button::pointerUp(Vec2, bool over) {
    if (over) click();
}

}  // namespace vx
