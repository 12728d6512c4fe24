/*
 * Builds the on-screen panels that steer the demo scenes while they run: shot, replay, goalkeeper
 * and computer shooter. Each builder lays out its rows, adds its debug component or components to
 * the panel's own object, and connects the controls to them or to the demo object passed in.
 * Starting values are put in without notifying, or before a listener is attached, so building a
 * panel does not feed them back into the game. The callbacks hold references, so the components
 * and demo objects must live as long as the controls can fire.
 */
#include "content/tuning/TuningPanels.h"

#include <cstdio>
#include <string>

#include "content/scenes/GameScene.h"
#include "content/tuning/PanelLayout.h"
#include "opponents/GoalKeeper.h"
#include "opponents/ShootAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Peer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "presentation/SwitchCamera.h"
#include "tuning/DemoShoot.h"
#include "tuning/DemoShootAI.h"
#include "tuning/GKDebug.h"
#include "tuning/GKHorizontalFlyDebug.h"
#include "tuning/LabelText.h"
#include "tuning/RecordDebug.h"
#include "tuning/ShootAIDebug.h"
#include "tuning/ShootDebug.h"

namespace content {

namespace {

// The offsets point inwards from the corner. The shot, keeper and shooter panels all use the top
// left one, so two of them on one canvas would cover each other; the replay panel can stand beside
// any of them.
constexpr vx::Vec2 kTopLeft{16.0f, -16.0f};
constexpr vx::Vec2 kTopRight{-16.0f, -16.0f};

// Forwards the slider's value to a member function. Only a handler of exactly this form fits; a
// listener that must do more, such as writing a readout too, is added by hand.
template <class C>
void bind(vx::Slider& slider, C& component, void (C::*handler)(float)) {
    slider.onValueChanged.push_back([&component, handler](float v) { (component.*handler)(v); });
}

template <class C>
void bind(vx::Button& button, C& component, void (C::*handler)()) {
    button.onClick.push_back([&component, handler] { (component.*handler)(); });
}

// Fixed two-digit text for the readouts: 0.456 gives "0.46". snprintf cuts text too long for the
// buffer instead of writing past it.
std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

// The layout object is only a local helper; the returned component sits on the panel's object and
// outlives it.
ShootDebug& buildShotPanel(vx::Canvas& canvas) {
    PanelLayout panel(canvas.transform(), "Shot Panel", "Shot", vx::Anchor::TopLeft, kTopLeft);
    auto& debug = panel.panel().gameObject().addComponent<ShootDebug>();

    const auto speed = panel.slider("Slider Speed Z", "Forward speed");
    const auto distance = panel.slider("Slider Ball Z", "Distance");
    const auto side = panel.slider("Slider Ball X", "Sideways");
    const auto limit = panel.slider("Slider Ball Control Limit", "Control window");
    // The component gets its widgets before the handlers are bound, so no handler can run while
    // these pointers are still null.
    debug._sliderVelocityZ = speed.slider;
    debug._labelSpeedZ = speed.value;
    debug._sliderBallZ = distance.slider;
    debug._labelBallZ = distance.value;
    debug._sliderBallX = side.slider;
    debug._labelBallX = side.value;
    debug._sliderBallControlLimit = limit.slider;
    debug._labelBallControlLimit = limit.value;
    bind(*speed.slider, debug, &ShootDebug::OnChange_SlideSpeedZ);
    bind(*distance.slider, debug, &ShootDebug::OnChange_SliderBallZ);
    bind(*side.slider, debug, &ShootDebug::OnChange_SliderBallX);
    bind(*limit.slider, debug, &ShootDebug::OnChange_SliderBallControlLimit);

    // The shot controller reports its speed and window as it starts, which may be before the panel
    // listens: show what the stage was built with until the next placement.
    speed.value->setText("--.--m");
    // The slider works in tenths of the limit, while the readout takes the limit itself: a limit
    // of 4 puts the slider at 0.4.
    limit.slider->setValueWithoutNotify(kBallControlLimit / 10.0f);
    limit.value->setText(tuning::plainNumber(kBallControlLimit));
    return debug;
}

RecordDebug& buildReplayPanel(vx::Canvas& canvas, DemoShoot& demo) {
    PanelLayout panel(canvas.transform(), "Replay Panel", "Replay", vx::Anchor::TopRight, kTopRight);
    auto& record = panel.panel().gameObject().addComponent<RecordDebug>();
    const auto [replay, stop] = panel.buttons("Button Replay", "Replay", "Button Stop Replay", "Stop");
    bind(*replay, record, &RecordDebug::Replay);
    bind(*stop, record, &RecordDebug::StopReplay);

    panel.text("Next Shot Caption", "Next shot");
    // The toggle starts from the demo's present setting. IsWallKick reads it without an argument
    // and sets it with one.
    vx::Toggle& wall = panel.toggle("Toggle Wall", "Wall", demo.IsWallKick());
    wall.onValueChanged.push_back([&demo](bool on) { demo.IsWallKick(on); });
    const auto [same, fresh] = panel.buttons("Button Same Position", "Same spot", "Button Random Position", "New spot");
    bind(*same, demo, &DemoShoot::OnClick_NewTurnSamePosition);
    bind(*fresh, demo, &DemoShoot::OnClick_NewTurnRandomPosition);
    return record;
}

// keeperBody is read once for the starting lead factor and not kept, so later changes to it do not
// move the slider.
KeeperPanels buildKeeperPanels(vx::Canvas& canvas, const GoalKeeper& keeperBody) {
    KeeperPanels parts;
    PanelLayout panel(canvas.transform(), "Keeper Panel", "Goalkeeper", vx::Anchor::TopLeft, kTopLeft);
    vx::GameObject& go = panel.panel().gameObject();
    parts.keeper = &go.addComponent<GKDebug>();
    parts.fly = &go.addComponent<GKHorizontalFlyDebug>();
    parts.kick = &go.addComponent<ShootAIDebug>();

    const auto predict = panel.slider("Slider Predict Factor", "Lead factor");
    const auto level = panel.slider("Slider Level GK", "Level");
    const auto fly = panel.slider("Slider GK Delta Distance", "Extra fly, m");
    parts.keeper->_sliderPredictFactor = predict.slider;
    parts.keeper->_labelPredictFactor = predict.value;
    parts.keeper->_sliderLevelGK = level.slider;
    parts.keeper->_labelLevelGK = level.value;
    parts.fly->_sliderGKDeltaDistance = fly.slider;
    parts.fly->_labelGKDeltaDistance = fly.value;
    bind(*predict.slider, *parts.keeper, &GKDebug::onValueChange_PredictFactor);
    bind(*level.slider, *parts.keeper, &GKDebug::onValueChanged_LevelGK);
    bind(*fly.slider, *parts.fly, &GKHorizontalFlyDebug::onValueChange_GKDeltaDistance);

    // The keeper's own lead factor until the slider moves.
    const float factor = keeperBody._predictFactor;
    // Maps a factor of 1 to 20 onto 0 to 1: 1 gives 0, 10.5 gives 0.5 and 20 gives 1.
    predict.slider->setValueWithoutNotify((factor - 1.0f) / 19.0f);
    predict.value->setText(tuning::plainNumber(factor));

    // The toggle is already on when its listener is added, so neither handler below runs for this
    // starting state.
    vx::Toggle& keep = panel.toggle("Toggle Be GoalKeeper", "I keep goal", true);
    // The listener captures the component itself, because a reference to the local parts could
    // dangle after the return.
    GKHorizontalFlyDebug& flyDebug = *parts.fly;
    // The view follows: from behind the goal while the player keeps it.
    keep.onValueChanged.push_back([&flyDebug](bool on) {
        flyDebug.OnToggle_BeGoalKeeper(on);
        // The camera switch is looked up at each flip, not while the panel is built.
        vx::peer<SwitchCamera>().OnToggle_BeGoalKeeper(on);
    });
    // Where the steering buttons are while the player keeps goal: at the bottom, clear of the ball.
    vx::Button& shoot = vx::UiFactory::button(canvas.transform(), "Button Shoot", "Computer kicks", 24.0f);
    shoot.widget()->place(vx::Anchor::Bottom, {0.0f, 40.0f}, {260.0f, 64.0f});
    bind(shoot, *parts.kick, &ShootAIDebug::OnClick_Shoot);
    parts.fly->_buttonShoot = &shoot.gameObject();
    // The stage's steering buttons step the keeper while they are held.
    parts.fly->_buttonGKLeft = vx::GameObject::find("Step Left");
    // Both step buttons are looked up by name once, here, so the stage must have created them
    // before this call, and a rename there must be repeated here.
    parts.fly->_buttonGKRight = vx::GameObject::find("Step Right");
    return parts;
}

ShootAIDebug& buildShooterPanel(vx::Canvas& canvas, DemoShootAI& demo, const ShootAI& ai) {
    PanelLayout panel(canvas.transform(), "Shooter Panel", "Computer shooter", vx::Anchor::TopLeft, kTopLeft);
    auto& debug = panel.panel().gameObject().addComponent<ShootAIDebug>();

    vx::DropDown& side = panel.dropDown("Popup Shoot Direction", "Side", {"Left", "Right", "Both"});
    // The index follows the order of the options above, and the handler receives the same index. A
    // direction other than Left or Right shows as "Both".
    side.setValueWithoutNotify(ai._shootDirection == SDirection::Left    ? 0
                               : ai._shootDirection == SDirection::Right ? 1
                                                                         : 2);
    side.onValueChanged.push_back([&debug](int v) { debug.onValueChanged_PopupShootDirection(v); });

    const auto curve = panel.slider("Slider Curve Level", "Curve level");
    const auto difficulty = panel.slider("Slider Difficulty", "Difficulty");
    curve.slider->setValueWithoutNotify(ai._curveLevel);
    curve.value->setText(twoDecimals(ai._curveLevel));
    difficulty.slider->setValueWithoutNotify(ai._difficulty);
    difficulty.value->setText(twoDecimals(ai._difficulty));
    // The label pointers are copied out so the listeners can hold them by value; the row structs
    // end with this function.
    vx::Label* curveValue = curve.value;
    vx::Label* difficultyValue = difficulty.value;
    // Written out instead of using bind, since the readout has to change along with the level.
    curve.slider->onValueChanged.push_back([&debug, curveValue](float v) {
        debug.onChange_CurveLevel(v);
        curveValue->setText(twoDecimals(v));
    });
    difficulty.slider->onValueChanged.push_back([&debug, difficultyValue](float v) {
        debug.onChange_Difficulty(v);
        difficultyValue->setText(twoDecimals(v));
    });

    // A readout only: where the last path's bend lies between its limits.
    const auto range = panel.slider("Slider Curve Range", "Curve offset, m");
    // The player cannot drag this slider; the debug component receives it and its label below, and
    // the dash stands until a value is written.
    range.slider->setInteractable(false);
    range.value->setText("-");
    debug._sliderCurveRange = range.slider;
    debug._labelCurve = range.value;

    vx::Toggle& user = panel.toggle("Toggle Test Force GK AI", "I shoot instead", false);
    // The two calls take opposite values: switching this on passes true to the debug component and
    // turns the demo's automatic kicks off.
    user.onValueChanged.push_back([&debug, &demo](bool on) {
        debug.onChange_TestForceGKAI(on);
        demo.AutoShoot(!on);
    });
    vx::Button& shoot = panel.button("Button Shoot", "Kick now");
    bind(shoot, debug, &ShootAIDebug::OnClick_Shoot);
    return debug;
}

}  // namespace content
