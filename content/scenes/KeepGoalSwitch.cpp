/*
 * Swaps the practice roles while the scene runs and builds the button that does it. The button and
 * the K key both go through toggle and setPlayerKeeps, which moves keeper control, camera and
 * caption over before it tells the turns. The current role is read from the turns' _playerKeeps,
 * so the switch holds no copy of its own.
 */
#include "content/scenes/KeepGoalSwitch.h"

#include "content/scenes/PracticeTurns.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Peer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/Widget.h"
#include "presentation/SwitchCamera.h"

void KeepGoalSwitch::start() {
    if (_computerLevel >= 0) vx::peer<GoalKeeperLevel>().setLevel(_computerLevel);
    startRoutine(takeRoleAfterFirstFrame());
}

vx::Routine KeepGoalSwitch::takeRoleAfterFirstFrame() {
    // The keeper's own start hands it to the computer at the end of the first frame.
    co_await vx::nextFrame();
    // Calls applyRole alone: the turns already hold the starting role, so no change of role is
    // reported to them here.
    applyRole(_turns->_playerKeeps);
}

void KeepGoalSwitch::update() {
    if (vx::Input::getKeyDown(vx::Key::K)) toggle();
}

void KeepGoalSwitch::toggle() { setPlayerKeeps(!_turns->_playerKeeps); }

void KeepGoalSwitch::setPlayerKeeps(bool keeps) {
    applyRole(keeps);
    _turns->changeRole(keeps);
}

// With keeps true the computer lets go of the keeper, the front view is switched off and the
// caption offers "Shoot"; a null caption is skipped.
void KeepGoalSwitch::applyRole(bool keeps) {
    vx::peer<GoalKeeperHorizontalFly>().IsAIControl(!keeps);
    vx::peer<SwitchCamera>().IsFront(!keeps);
    if (_caption) _caption->setText(keeps ? "Shoot  [K]" : "Keep goal  [K]");
}

namespace content {

KeepGoalSwitch& buildKeepGoalSwitch(PracticeTurns& turns) {
    vx::Canvas& canvas = vx::UiFactory::canvas("Practice Switch");
    vx::Button& button = vx::UiFactory::button(canvas.transform(), "Keep Goal Switch", "Keep goal  [K]");
    button.focusable = false;  // K switches; the arrow keys steer
    button.widget()->place(vx::Anchor::TopRight, {-30.0f, -30.0f}, {260.0f, 64.0f});
    button.widget()->setTouchSize(vx::Vec2(vx::kFingertip));
    auto& sw = canvas.gameObject().addComponent<KeepGoalSwitch>();
    sw._turns = &turns;
    sw._caption = button.gameObject().transform().find("Label")->gameObject().getComponent<vx::Label>();
    // start reads the level and its routine reads the role, so both are filled in while the scene
    // is being built.
    sw._computerLevel = KeepGoalSwitch::launch.computerLevel;
    turns._playerKeeps = KeepGoalSwitch::launch.playerKeeps;
    button.onClick.push_back([&sw] { sw.toggle(); });
    return sw;
}

}  // namespace content
