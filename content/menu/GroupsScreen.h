#pragma once

namespace vx {
class Transform;
class Button;
class GameObject;
class Label;
}  // namespace vx

namespace content {

// The group table "Groups": the caption "Label - Group"; the column captions "Label - Win",
// "Label - Draw", "Label - Lose", "Label - Adv" and "Label - Point"; four rows of flag ("Flag1".."4"),
// name ("Label - Team1".."4") and numbers ("Label - Win1".."4" and so on); the caption "Label - Next"
// over the two match rows; the play button "btn_play" and the home button "btn_home".
struct GroupsScreen {
    vx::GameObject* screen = nullptr;
    vx::Label* caption = nullptr;  // "Label - Group"
    vx::Button* play = nullptr;
    vx::Button* home = nullptr;
};

GroupsScreen buildGroupsScreen(vx::Transform& canvas);

}  // namespace content
