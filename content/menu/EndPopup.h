#pragma once

namespace vx {
class Transform;
class Button;
class GameObject;
}  // namespace vx

namespace content {

// The end of a tournament, "Endpopup": a card over a shade with the small title artwork "title2",
// the result "Label - End Result", the caption "Label - Score Text", the score "Label - End Score",
// the best score "Label - Best Score", the victory effect "fx_effect" (turning rays and two
// trophies), and the home and restart buttons.
struct EndPopup {
    vx::GameObject* popup = nullptr;
    vx::Button* home = nullptr;
    vx::Button* restart = nullptr;
};

EndPopup buildEndPopup(vx::Transform& canvas);

}  // namespace content
