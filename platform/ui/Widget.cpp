/*
 * Keeps a widget's placement settings and converts between its own frame and the screen with the
 * matrix that UiSystem's layout writes. Setters of layout inputs raise the shared version, so the
 * next layout runs; position goes through the transform instead. The screen and hit queries and
 * addQuad() read the last layout's results, so they are only as current as that layout.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace vx {

Vec2 anchorPoint(Anchor anchor) {
    const int i = static_cast<int>(anchor);
    // The enum runs in rows of three from the bottom: Right is 5, giving x = 0.5 * 2 = 1 and y =
    // 0.5 * 1 = 0.5.
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

Vec2 Widget::position() const {
    const Vec3 p = gameObject().transform().localPosition();
    return {p.x, p.y};
}

void Widget::setPosition(Vec2 position) {
    Transform& t = gameObject().transform();
    // Keeps z, which the 2D layout does not read.
    t.setLocalPosition({position.x, position.y, t.localPosition().z});
}

void Widget::setAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    ++s_layoutVersion;
}

void Widget::place(Anchor anchor, Vec2 position, Vec2 size) {
    const Vec2 p = anchorPoint(anchor);
    setAnchors(p, p);
    _pivot = p;
    _size = size;
    ++s_layoutVersion;
    setPosition(position);
}

void Widget::stretch(float left, float bottom, float right, float top) {
    setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Size is added to the full parent span, so margins make it negative. With a parent 100 wide,
    // left 10, right 30 and pivot 0.5, the width is 60 and the position -10, so it spans 10 to 70.
    // The position depends on the pivot, so set the pivot first.
    _size = {-(left + right), -(bottom + top)};
    ++s_layoutVersion;
    // The pivot sits at the same fraction of the inset rectangle as of the parent.
    setPosition({left * (1.0f - _pivot.x) - right * _pivot.x, bottom * (1.0f - _pivot.y) - top * _pivot.y});
}

Vec2 Widget::localToScreen(Vec2 local) const {
    const Vec3 p = _toScreen * Vec3(local, 1.0f);
    return {p.x, p.y};
}

Vec2 Widget::screenToLocal(Vec2 screen) const {
    const Vec3 p = glm::inverse(_toScreen) * Vec3(screen, 1.0f);
    return {p.x, p.y};
}

float Widget::screenScale() const { return glm::length(Vec2(_toScreen[0])); }

bool Widget::upright() const {
    constexpr float e = 1e-5f;
    return std::abs(_toScreen[0].y) < e && std::abs(_toScreen[1].x) < e && _toScreen[0].x > 0.0f &&
           _toScreen[1].y > 0.0f;
}

Rect Widget::screenRect() const {
    // All four corners are needed, as a turned widget's extremes can lie at any of them.
    const Vec2 c[4] = {localToScreen(_rect.min), localToScreen({_rect.max.x, _rect.min.y}), localToScreen(_rect.max),
                       localToScreen({_rect.min.x, _rect.max.y})};
    Rect r{c[0], c[0]};
    for (const Vec2& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool Widget::containsScreenPoint(Vec2 screen) const {
    if (!_laidOut) return false;
    // The clip is in screen pixels, so it is tested before the point is converted.
    if (_clip.x >= 0.0f && !Rect{{_clip.x, _clip.y}, {_clip.z, _clip.w}}.contains(screen)) return false;
    // Such a matrix has no usable inverse for screenToLocal().
    if (std::abs(glm::determinant(_toScreen)) < 1e-12f) return false;  // scaled to nothing
    return touchRect().contains(screenToLocal(screen));
}

Rect Widget::touchRect() const {
    Rect r = _rect;
    // A 60 x 40 widget with touch size 96 x 96 grows by 18 at each side and 28 above and below; a
    // larger widget never shrinks.
    const Vec2 grow = glm::max(_touchSize - _rect.size(), Vec2(0.0f)) * 0.5f;
    if (grow.x > 0.0f) r.min.x -= grow.x, r.max.x += grow.x;
    if (grow.y > 0.0f) r.min.y -= grow.y, r.max.y += grow.y;
    return r;
}

Vec4 Widget::drawColor() const { return drawColor(_color); }

Vec4 Widget::drawColor(const Vec4& color) const {
    Vec4 c = color * _effectiveTint;
    c.a *= _effectiveAlpha;
    return c;
}

void Widget::addQuad(UiDrawList& list, Vec2 localMin, Vec2 localMax, const Texture* texture, Vec2 uvMin, Vec2 uvMax,
                     const Vec4& color) const {
    if (color.a <= 0.0f || localMax.x <= localMin.x || localMax.y <= localMin.y) return;
    const Vec2 ax(_toScreen[0]), ay(_toScreen[1]);
    const float sx = glm::length(ax), sy = glm::length(ay);
    if (sx <= 0.0f || sy <= 0.0f) return;
    const Vec2 centre = localToScreen((localMin + localMax) * 0.5f);
    // The quad is stored unturned about its centre, with lengths in screen pixels; the angle is
    // kept separately.
    const Vec2 half = (localMax - localMin) * 0.5f * Vec2(sx, sy);
    UiQuad q;
    q.min = centre - half;
    q.max = centre + half;
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    // The quad turns with the widget's x axis; when the y axis is mirrored against it (a negative
    // scale on one axis) the texture is flipped vertically in that turned frame.
    if (glm::determinant(_toScreen) < 0.0f) std::swap(q.uvMin.y, q.uvMax.y);
    q.color = color;
    q.texture = texture;
    q.clip = _clip;
    q.angle = std::atan2(ax.y, ax.x);
    list.quads.push_back(q);
}

}  // namespace vx
