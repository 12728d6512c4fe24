/*
 * Builds the duel's pause layer on a canvas of its own: a shade over the whole screen and, made
 * after it, a popup with a title and a resume button. The popup starts inactive and the shade
 * fully clear. A ButtonPause component added to the pause button's object is given both, and the
 * two buttons' click handlers call its PopupOpen and PopupClose. The shade's image goes into the
 * shared atlas before the sprite that names it is made.
 */
#include "content/duel/PausePopup.h"

#include "content/menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFactory.h"
#include "presentation/SoundManager.h"
#include "shell/ButtonPause.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {

constexpr const char* kShade = "pause_shade";

// The shade's own colour; the fade tints it from clear to its full colour.
void addShadeSprite() {
    vx::SpriteAtlas& atlas = vx::Runtime::current().system<vx::SpriteAtlas>();
    // A later build finds the name already in the atlas and keeps that image.
    if (atlas.contains(kShade)) return;
    vx::Image image(4, 4);
    // Steps by whole pixels of four bytes: red, green, blue, then an alpha of 170 out of 255,
    // about two thirds opaque.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 6, image.rgba[i + 1] = 12, image.rgba[i + 2] = 30, image.rgba[i + 3] = 170;
    }
    atlas.add(kShade, std::move(image));
}

}  // namespace

void buildPausePopup(vx::Button& pauseButton, vx::GameObject* hideWhileOpen) {
    addShadeSprite();
    vx::Canvas& canvas = vx::UiFactory::canvas("Canvas_Pause");
    // Above the duel's captions (1), tutorial (2) and result popup (3).
    canvas.setSortOrder(4);
    vx::Sprite& fade = vx::UiFactory::sprite(canvas.transform(), "Pause Fade", kShade);
    fade.stretch();
    fade.setColor({0, 0, 0, 0});

    vx::Widget& popup = vx::UiFactory::container(canvas.transform(), "Pause Popup");
    vx::Sprite& blocker = vx::UiFactory::sprite(popup.transform(), "Pause Blocker", "ui_white");
    blocker.stretch();
    // Invisible, and a child of the popup, so it takes the pointer only while the popup is active.
    blocker.setColor({0, 0, 0, 0});
    blocker.setRaycastTarget(true);  // no swipe starts behind the popup
    vx::Sprite& panel = vx::UiFactory::panel(popup.transform(), "Pause Panel");
    panel.place(vx::Anchor::Center, {0, 0}, {460, 300});
    vx::Label& title =
        vx::UiFactory::label(panel.transform(), "Label - Paused", GameTexts::get("pause.title"), 64);
    title.place(vx::Anchor::Top, {0, -30}, {400, 90});
    title.setShrinkToFit(true);
    title.setStyle(vx::FontStyle::Bold);
    title.setColor(vx::UiFactory::kAccentColor);
    vx::Button& resume = vx::UiFactory::button(panel.transform(), "btn_resume", "▶", 44);
    resume.widget()->place(vx::Anchor::Bottom, {0, 36}, {220, 84});
    resume.widget()->setColor(vx::rgba8(46, 170, 80));
    resume.widget()->setTouchSize(vx::Vec2(vx::kFingertip));
    // Confirming and cancelling both resume the match.
    resume.defaultAction = true;
    resume.cancelAction = true;
    popup.gameObject().setActive(false);

    auto& pause = pauseButton.gameObject().addComponent<ButtonPause>();
    pause.popUp = &popup.gameObject();
    pause.fadeImage = &fade.gameObject();
    pause.hideWhileOpen = hideWhileOpen;
    pauseButton.focusable = false;  // Escape, P and Start already pause
    addDuelClick(pauseButton);
    pauseButton.onClick.push_back([&pause] { pause.PopupOpen(); });
    addDuelClick(resume);
    // This handler refers to the component on the pause button's object, so that object must live
    // as long as resume can be pressed.
    resume.onClick.push_back([&pause] { pause.PopupClose(); });
}

void addDuelClick(vx::Button& button) {
    // A scene built without the match's sounds (a tuning scene) keeps its buttons silent.
    button.onClick.push_back([] {
        // Looked up at each press, so the sounds may be created after the button.
        if (SoundManager::share) SoundManager::share->onClick_Button();
    });
}

}  // namespace content
