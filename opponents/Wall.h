#pragma once

#include <string>
#include <vector>

#include "opponents/Country.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {
class GameObject;
class Renderer;
class Transform;
}  // namespace vx

// The defensive wall: for each kick draws as many figures from its pool as the kick's angle calls
// for, lines them up 11 m in front of the ball on the line to the near post and dresses them in the
// defending team's kit.
class Wall : public vx::Component {
public:
    static inline Wall* share = nullptr;

    static constexpr float kDistance = 11.0f;  // from the ball to the wall's plane along z, m
    static constexpr float kSpacing = 0.5f;    // between neighbouring figures, m

    // Designer values.
    std::vector<vx::GameObject*> _bodiesEditor;  // the pool: figures not standing in the wall (at least 6)
    vx::Transform* _poleLeft = nullptr;          // the left post as seen from the ball (negative x)
    vx::Transform* _poleRight = nullptr;
    std::vector<vx::Renderer*> _renderers;  // the figures' shirts: materials 0 and 1 numbers, 2 the kit
    std::string _kitPath;                   // the path SetUniform last looked up, kept to reuse its memory

    // Run-time state.
    std::vector<vx::GameObject*> _bodies;  // the figures standing in the wall, in line order
    bool _isWall = false;

    bool IsWall() const { return _isWall; }
    // Shows every figure of both lists (true) or hides them all.
    void IsWall(bool value);

    void awake() override;
    void onDestroy() override;

    void SetActiveWall(bool active);
    // Handler of an on-screen toggle: shows or hides without changing IsWall.
    void OnToggle_Wall(bool val) { SetActiveWall(val); }
    // Places the wall for a ball at ballPosition; with IsWall false only hides every figure.
    void setWall(const vx::Vec3& ballPosition);
    // Dresses every figure in the kit texture of that name: a kit name of the team table ("polska")
    // or a full resource path ("Uniform/UniformFootball_polska").
    void SetUniform(const std::string& uniform);
    // Makes the kit's picture now, so that the turn that first shows it spends no time or memory on it.
    void PrepareUniform(const std::string& uniform);
    // The kit of a country, and two random shirt numbers from 2 to 21, on every figure.
    void setWallUniform(Country country);

    // Degrees between the ball's line to the goal centre and the goal's axis: positive for a ball
    // toward negative x.
    static float kickAngle(const vx::Vec3& ballPosition);
    // Figures for a kick at that angle: 6 in front of the goal down to 2 from 40 degrees on.
    static int figureCount(float angle);

private:
    void kitPath(const std::string& uniform);  // the uniform's resource path into _kitPath
};
