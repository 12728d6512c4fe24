#pragma once

namespace content {

// "Practice": free kicks from random spots, one after another, with no opponent and no score.
void buildPracticeScene();

}  // namespace content
