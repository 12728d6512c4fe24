#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {

// A view of the scene. It looks along its object's +z with +x to the screen's right and +y up; a
// camera is active while the component is enabled and its object shown. Every active camera draws,
// lowest depth first. Screen points are pixels with the origin at the bottom-left.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void setFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool orthographic() const { return _orthographic; }
    void setOrthographic(bool on) { _orthographic = on; }
    float orthographicSize() const { return _orthographicSize; }  // half the view's height, metres
    void setOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void setClipPlanes(float nearMetres, float farMetres) {
        _near = nearMetres;
        _far = farMetres;
    }
    float depth() const { return _depth; }  // drawing order among cameras
    void setDepth(float depth) { _depth = depth; }
    Clear clearFlags() const { return _clear; }
    void setClearFlags(Clear clear) { _clear = clear; }
    Vec4 backgroundColor() const { return _background; }  // for Clear::Color
    void setBackgroundColor(const Vec4& c) { _background = c; }

    // Width over height of the screen.
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space; the camera's +z (forward) maps into the screen and +x stays right.
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // The ray from the camera through a screen pixel (perspective: from the camera's position;
    // orthographic: from the near plane, along the view).
    Ray screenPointToRay(Vec2 pixel) const;
    // Pixel position of a world point; z is its distance in front of the camera along the view, metres.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The world point at pixel (x, y) and z metres in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screen) const;

    // The first active camera on a shown object tagged "MainCamera", else the first active camera.
    static Camera* main();
    // Every active camera, lowest depth first (creation order among equals), into out (cleared first;
    // a kept vector makes no allocation frame to frame).
    static void activeCameras(std::vector<Camera*>& out);

private:
    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;  // metres
    float _far = 1000.0f;
    float _depth = 0.0f;
    Clear _clear = Clear::Sky;
    Vec4 _background{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace vx
