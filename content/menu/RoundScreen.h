#pragma once

#include <string>

namespace vx {
class Transform;
class Button;
class GameObject;
class Label;
}  // namespace vx

namespace content {

// A knockout screen ("Round16", "Quarter", "Semi" or "Final"): its caption "Label - Group", its
// match rows 1 to `matches` and its own play button "btn_play". The round of 16 lays its eight
// rows out as the two halves of the bracket on a landscape screen; the final shows the trophy.
struct RoundScreen {
    vx::GameObject* screen = nullptr;
    vx::Label* caption = nullptr;  // "Label - Group"
    vx::Button* play = nullptr;
};

RoundScreen buildRoundScreen(vx::Transform& canvas, const std::string& name, const std::string& caption, int matches);

}  // namespace content
