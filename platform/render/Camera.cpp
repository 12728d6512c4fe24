/*
 * Turns the object's placement and the screen size into view and projection matrices, converts
 * between pixels and world points, and finds the active cameras among the running scene's objects.
 * The matrices are worked out anew on every call, so a changed transform, lens value or screen
 * size takes effect at once. Both point conversions pass through camera space, where z is the
 * distance ahead in metres.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vx {

namespace {
// At least one pixel, so a screen reported as 0 wide or high cannot cause a division by zero in
// aspect() or the pixel conversions.
float screenW() { return static_cast<float>(std::max(1, Screen::width())); }
float screenH() { return static_cast<float>(std::max(1, Screen::height())); }
}  // namespace

float Camera::aspect() const { return screenW() / screenH(); }

Mat4 Camera::worldToCameraMatrix() const {
    // Placement without scale: a scaled camera object must not squash the view.
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(transform().rotation()));
    Mat4 view = rotation;
    // The inverse of a placement moves by -position first and rotates second, so the translation
    // column is the negated position already turned by the inverse rotation.
    view[3] = rotation * Vec4(-transform().position(), 1.0f);
    return view;
}

Mat4 Camera::projectionMatrix() const {
    // Left-handed projections: camera-space +z is in front of the eye, so +x stays on the right.
    if (_orthographic) {
        const float h = _orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(_fieldOfView * kDeg2Rad, aspect(), _near, _far);
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    if (!_orthographic)
        return screenPointRay(transform().position(), transform().rotation(), _fieldOfView, screenW(), screenH(),
                              pixel);
    return {screenToWorldPoint(Vec3(pixel, _near)), transform().forward()};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec4 eye = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * eye;
    // In perspective w equals the distance ahead, so a point level with the eye would divide by
    // zero. A point behind the camera still gets pixel coordinates; only its negative z tells it
    // apart.
    const float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f * screenW(), (clip.y / w + 1.0f) * 0.5f * screenH(), eye.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    Vec3 eye;
    if (_orthographic) {
        // Maps pixels to -1..1 across the screen: on a 1920 wide screen, x = 480 gives -0.5, half
        // of the way from the centre to the left edge.
        const float nx = 2.0f * screen.x / screenW() - 1.0f, ny = 2.0f * screen.y / screenH() - 1.0f;
        eye = {nx * _orthographicSize * aspect(), ny * _orthographicSize, screen.z};
    } else {
        eye = perspectiveUnproject(_fieldOfView, screenW(), screenH(), Vec2(screen)) * screen.z;
    }
    return transform().position() + transform().rotation() * eye;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& go : Runtime::current().objects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        for (auto& comp : go->components()) {
            auto* c = dynamic_cast<Camera*>(comp.get());
            if (!c || !c->enabled() || c->isDestroyed()) continue;
            // A tagged camera ends the search at once, while an untagged one is only remembered,
            // since a tagged one may still follow. The result is null when no camera is active.
            if (go->compareTag("MainCamera")) return c;
            if (!first) first = c;
        }
    }
    return first;
}

void Camera::activeCameras(std::vector<Camera*>& out) {
    out.clear();
    for (auto& go : Runtime::current().objects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        for (auto& comp : go->components())
            if (auto* c = dynamic_cast<Camera*>(comp.get()); c && c->enabled() && !c->isDestroyed()) out.push_back(c);
    }
    // Insertion sort: stable, in place, and there are only a few cameras.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth() < out[j - 1]->depth(); --j) std::swap(out[j], out[j - 1]);
}

}  // namespace vx
