/*
 * Polls Escape on each update and clicks the assigned button if it takes the pointer.
 */
#include "content/menu/EscapeKey.h"

#include "platform/core/Input.h"
#include "platform/ui/Button.h"

namespace content {

void EscapeKey::update() {
    if (button && button->takesPointerNow() && vx::Input::getKeyDown(vx::Key::Escape)) button->click();
}

}  // namespace content
