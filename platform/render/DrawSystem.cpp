/*
 * Runs the installed draw callback and counts frames actually drawn.
 */
#include "platform/render/DrawSystem.h"

namespace vx {

void DrawSystem::render() {
    if (!_draw) return;
    _draw();
    ++_framesDrawn;
}

}  // namespace vx
