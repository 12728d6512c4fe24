#include "content/keeper/KeeperSteering.h"

#include "opponents/GoalKeeperSteering.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Widget.h"

namespace content {

namespace {

constexpr float kButtonSize = 150.0f;  // reference pixels: a thumb's width on a phone
constexpr float kMargin = 40.0f;

vx::Button& steeringButton(vx::Transform& parent, const char* name, const char* arrow, vx::Anchor corner, float x) {
    vx::Button& b = vx::UiFactory::button(parent, name, arrow, 72.0f);
    b.widget()->place(corner, {x, kMargin}, {kButtonSize, kButtonSize});
    b.widget()->setColor({0.1f, 0.14f, 0.22f, 0.55f});
    b.focusable = false;  // the arrow keys and the pad steer the keeper themselves
    return b;
}

}  // namespace

GoalKeeperSteering& buildKeeperSteering() {
    vx::Canvas& canvas = vx::UiFactory::canvas("GoalKeeper Steering");
    vx::Widget& buttons = vx::UiFactory::container(canvas.transform(), "Steering Buttons");
    auto& steering = canvas.gameObject().addComponent<GoalKeeperSteering>();
    steering._buttons = &buttons.gameObject();
    // Seen from behind the keeper, its left is the screen's left.
    steering._buttonLeft = &steeringButton(buttons.transform(), "Step Left", "◀", vx::Anchor::BottomLeft, kMargin);
    steering._buttonRight = &steeringButton(buttons.transform(), "Step Right", "▶", vx::Anchor::BottomRight, -kMargin);
    return steering;
}

}  // namespace content
