#pragma once

namespace vx {
class Transform;
class GameObject;
}  // namespace vx

namespace content {

// The pre-match screen "Match", shown for the second before a duel loads: the two flags
// "Match1_Flag1" and "Match1_Flag2" large, the label "Label -  Match1" with both names, and the
// lettered "loading" banner under them.
vx::GameObject& buildMatchScreen(vx::Transform& canvas);

}  // namespace content
