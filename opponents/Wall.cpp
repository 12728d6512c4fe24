/*
 * Places a row of figures between the ball and a goal post and dresses them. Each figure is in one
 * of two lists: _bodies holds those standing in the current wall, _bodiesEditor the spare ones.
 * setWall() returns the standing figures to the spares, draws new ones at random and lines them
 * up. The wall must be switched on with IsWall(true) first, otherwise setWall() only hides the
 * figures.
 */
#include "opponents/Wall.h"

#include <cassert>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"

using vx::Vec3;

namespace {

constexpr const char* kKitPrefix = "Uniform/UniformFootball_";
constexpr const char* kNumberPrefix = "Numbers/number";

void setTexture(vx::Renderer& renderer, std::size_t material, const std::string& path) {
    const auto& materials = renderer.materials();
    // A renderer with fewer materials, or an empty slot, is skipped, so callers may name slots a
    // figure lacks.
    if (material < materials.size() && materials[material])
        materials[material]->setMainTexture(vx::Resources::load<vx::Texture>(path));
}

// The kit's material: the third of a shirt that also carries two numbers, else the only one.
std::size_t kitMaterial(const vx::Renderer& renderer) { return renderer.materials().size() >= 3 ? 2 : 0; }

// The upper bound is exclusive: the numbers run from 2 to 21.
std::string randomNumberPath() { return kNumberPrefix + std::to_string(vx::Random::range(2, 22)); }

}  // namespace

// Switching on shows the figures of both lists; the next setWall() cuts them down to the chosen
// ones.
void Wall::IsWall(bool value) {
    _isWall = value;
    SetActiveWall(value);
}

void Wall::awake() {
    share = this;
    _kitPath.reserve(64);  // room for any kit's path, so the turns' set-ups take no memory for it
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::onDestroy() {
    if (share == this) share = nullptr;
}

void Wall::SetActiveWall(bool active) {
    for (auto* list : {&_bodies, &_bodiesEditor})
        for (vx::GameObject* figure : *list)
            if (figure->activeSelf() != active) figure->setActive(active);
}

// Degrees from the straight line to the goal, positive for a ball at negative x. A ball at (-4, 0,
// -20) gives about 11.3 and so five figures; one at (10, 0, -10) gives -45 and two.
float Wall::kickAngle(const Vec3& b) {
    const Vec3 v = glm::normalize(-b);
    return 90.0f - std::atan2(v.z, v.x) * vx::kRad2Deg;
}

int Wall::figureCount(float angle) {
    const float a = std::fabs(angle);
    if (a < 10.0f) return 6;
    if (a < 20.0f) return 5;
    if (a < 30.0f) return 4;
    if (a < 40.0f) return 3;
    return 2;
}

void Wall::setWall(const Vec3& b) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    const float angle = kickAngle(b);
    const int count = figureCount(angle);

    // Room for every figure in both lists, so that no later turn takes memory for them.
    const std::size_t figures = _bodies.size() + _bodiesEditor.size();
    _bodies.reserve(figures);
    _bodiesEditor.reserve(figures);
    _bodiesEditor.insert(_bodiesEditor.end(), _bodies.begin(), _bodies.end());
    _bodies.clear();
    for (vx::GameObject* figure : _bodiesEditor) figure->setActive(false);
    // Ends early when the spares run out, so the wall can be shorter than count.
    for (int i = 0; i < count && !_bodiesEditor.empty(); ++i) {
        const int pick = vx::Random::range(0, static_cast<int>(_bodiesEditor.size()));
        _bodies.push_back(_bodiesEditor[pick]);
        // Taken out of the spares so that no figure is drawn twice.
        _bodiesEditor.erase(_bodiesEditor.begin() + pick);
    }

    const vx::Transform* post = angle > 0.0f ? _poleLeft : _poleRight;
    const Vec3 d = glm::normalize(post->position() - b);
    assert(d.z > 0.0f && "the ball must stand in front of the goal line");
    // Dividing by d.z stretches the direction until its z part is kDistance: for d = (0.6, 0, 0.8)
    // the factor is 13.75 and x moves by 8.25.
    Vec3 p = b + d * (kDistance / d.z);  // on the plane z = b.z + 11
    p.y = 0.0f;
    const float step = angle >= 0.0f ? kSpacing : -kSpacing;
    // The row starts one step to the side, so the second figure stands on the line from ball to
    // post and the rest follow across.
    p.x -= step;
    for (vx::GameObject* figure : _bodies) {
        figure->transform().setPosition({p.x, 0.0f, p.z});
        p.x += step;
        figure->setActive(true);
    }
}

void Wall::kitPath(const std::string& uniform) {
    // A name with a slash is taken as a full path; a bare name gets the kit prefix.
    if (uniform.find('/') == std::string::npos)
        _kitPath.assign(kKitPrefix).append(uniform);
    else
        _kitPath.assign(uniform);
}

void Wall::SetUniform(const std::string& uniform) {
    kitPath(uniform);
    for (vx::Renderer* renderer : _renderers) setTexture(*renderer, kitMaterial(*renderer), _kitPath);
}

// Builds the same path as SetUniform(), so a later call there with this name finds the texture
// loaded.
void Wall::PrepareUniform(const std::string& uniform) {
    kitPath(uniform);
    vx::Resources::load<vx::Texture>(_kitPath);  // made now and kept in the cache
}

void Wall::setWallUniform(Country country) {
    const std::string kit = kKitPrefix + std::string(countryName(country));
    for (vx::Renderer* renderer : _renderers) {
        setTexture(*renderer, 2, kit);
        // The two numbers are drawn separately, so one shirt can carry two different ones.
        setTexture(*renderer, 0, randomNumberPath());
        setTexture(*renderer, 1, randomNumberPath());
    }
}
