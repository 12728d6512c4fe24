#pragma once

namespace vx {
class Transform;
class Button;
class GameObject;
}  // namespace vx

namespace content {

// The title screen "Menu": the title artwork "title", the start button "btn_start", the settings
// button "btn_settings", the row "btn_score", "btn_share", "btn_more" in the bottom-left corner and the settings panel
// "Settings" with its background "settings_bg", the music and sound switches (knobs "toggle_on" and "toggle_on2" on
// their tracks) and a close button.
struct TitleScreen {
    vx::GameObject* screen = nullptr;
    vx::Button* start = nullptr;
    vx::Button* settings = nullptr;
    vx::Button* close = nullptr;
    // The platform services: score (the leaderboard button), share and more games.
    vx::Button* score = nullptr;
    vx::Button* share = nullptr;
    vx::Button* more = nullptr;
    // A full-screen layer for the inbox buttons, under the settings panel's shade, so that they
    // are dimmed and cannot be pressed while the panel is open.
    vx::Transform* inboxLayer = nullptr;
    // Each switch: its track (a button) and its knob, a child of the track.
    vx::Button* musicTrack = nullptr;
    vx::GameObject* musicKnob = nullptr;
    vx::Button* soundTrack = nullptr;
    vx::GameObject* soundKnob = nullptr;
};

TitleScreen buildTitleScreen(vx::Transform& canvas);

}  // namespace content
