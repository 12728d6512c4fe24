/*
 * Builds the title screen under a canvas and returns pointers to the parts that other code has to
 * drive; no click handler is attached here. Creation order matters: the inbox layer is made before
 * the settings container, so the container's shade lies over it and over the title's buttons. Both
 * switches come from one helper, which returns the track and hands the knob back through a
 * reference.
 */
#include "content/menu/TitleScreen.h"

#include "content/menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace content {

namespace {

// One slide switch: a track that takes the click, with the knob on it at the "on" place.
vx::Button& slideSwitch(vx::Transform& panel, const char* trackName, const char* knobName, vx::Vec2 at,
                        vx::GameObject*& knob) {
    vx::Button& track = menuButton(panel, trackName, "on_bg@sprite", vx::Anchor::Center, at, {108.0f, 56.0f});
    track.tints().hover = vx::Vec4(1.0f);
    // The knob's centre is 19 right of the track's, so its right edge is at 19 + 28 = 47, 7 short
    // of the track's edge at 54.
    knob = &menuPicture(track.transform(), knobName, "toggle_on_en", vx::Anchor::Center, {19.0f, -1.0f}, {56.0f, 56.0f})
                .gameObject();
    return track;
}

}  // namespace

TitleScreen buildTitleScreen(vx::Transform& canvas) {
    TitleScreen parts;
    vx::Widget& screen = menuScreen(canvas, "Menu");
    parts.screen = &screen.gameObject();
    vx::Transform& t = screen.transform();

    vx::Sprite& title = menuPicture(t, "title", "menu_English", vx::Anchor::Top, {0, -30}, {860, 360});
    // Upright, the picture shrinks but keeps its proportions: 860 / 360 and 700 / 293 are both
    // about 2.39.
    placeByOrientation(title, {vx::Anchor::Top, {0, -30}, {860, 360}}, {vx::Anchor::Top, {0, -250}, {700, 293}});

    parts.start = &menuButton(t, "btn_start", "start_English", vx::Anchor::Bottom, {0, 110}, {400, 124});
    placeByOrientation(*parts.start->widget(), {vx::Anchor::Bottom, {0, 110}, {400, 124}},
                       {vx::Anchor::Center, {0, -110}, {440, 136}});
    parts.settings =
        &menuButton(t, "btn_settings", "btn_round_settings", vx::Anchor::BottomRight, {-24, 24}, {100, 100});
    parts.score = &menuButton(t, "btn_score", "btn_round_score", vx::Anchor::BottomLeft, {24, 24}, {100, 100});
    // The row steps by 112, a button's 100 and a gap of 12: 24, 136, 248. A fourth button would go
    // at 360.
    parts.share = &menuButton(t, "btn_share", "btn_round_share", vx::Anchor::BottomLeft, {136, 24}, {100, 100});
    parts.more = &menuButton(t, "btn_more", "btn_round_more", vx::Anchor::BottomLeft, {248, 24}, {100, 100});

    parts.inboxLayer = &vx::UiFactory::container(t, "Inbox Buttons").transform();
    parts.inboxLayer->gameObject().getComponent<vx::Widget>()->stretch();

    // The settings panel, over a shade that keeps the title's buttons from being pressed behind it.
    vx::Widget& settings = vx::UiFactory::container(t, "Settings");
    vx::Sprite& shade = vx::UiFactory::sprite(settings.transform(), "Settings Shade", "ui_white");
    shade.stretch();
    shade.setColor({0.0f, 0.02f, 0.1f, 0.55f});
    shade.setRaycastTarget(true);
    vx::Sprite& panel = menuPicture(settings.transform(), "settings_bg", "settings_English@sprite", vx::Anchor::Center,
                                    {0, 0}, {620, 440});
    panel.setRaycastTarget(true);
    parts.musicTrack = &slideSwitch(panel.transform(), "Music Switch", "toggle_on", {170, 30}, parts.musicKnob);
    parts.soundTrack = &slideSwitch(panel.transform(), "Sound Switch", "toggle_on2", {170, -100}, parts.soundKnob);
    // Positive offsets from the top right corner push the button 22 units out past the panel's
    // edges.
    parts.close =
        &menuButton(panel.transform(), "btn_close", "btn_round_close", vx::Anchor::TopRight, {22, 22}, {88, 88});
    return parts;
}

}  // namespace content
