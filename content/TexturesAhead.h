#pragma once

#include <string>

namespace vx {
class Runtime;
}

namespace content {

// Once a frame in a window: hands the GPU the textures of the screen that comes next, to upload in
// the frames before it rather than all in its first frame. The logo's frames take the title
// screen's, the title's take the team choice's flags and cards, the pre-match card takes the
// duel's (the wall's two kits stay up through the duel), the duel's result popup takes the menu's
// stadium again. A picture still being made on
// an art worker waits for a later frame: nothing here waits for one.
void askTexturesAhead(const vx::Runtime& runtime, const std::string& language);

}  // namespace content
