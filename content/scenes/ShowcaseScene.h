#pragma once

namespace content {

// "Showcase": the stadium, the goal, the ball curling into the net, players in their kits, a row of
// flags and a few widgets; a scene to look at the renderer and the art with.
void buildShowcaseScene();

}  // namespace content
