/*
 * Draws a flat quad on the ground whose size and opacity both follow one number, the caster's
 * height above rest. The box from bounds() takes its ground height from the current render
 * settings, while collect() reads it from the list's lighting, so box and quad match when those
 * two agree.
 */
#include "platform/render/BlobShadow.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SoftDisc.h"

namespace vx {

namespace {
constexpr float kLift = 0.015f;  // metres above the pitch, clear of the pitch lines
}

BlobShadow::BlobShadow() {
    setMaterial(Material::create("Unlit/Transparent", softDiscTexture(), Vec4(0, 0, 0, 1)));
    setCastShadows(false);
}

float BlobShadow::height(float ground) const {
    const Transform& t = _caster ? *_caster : transform();
    // Without the clamp, a caster below its resting height would shrink the disc and raise its
    // opacity past the set value.
    return std::max(0.0f, t.position().y - _restHeight - ground);
}

// Grows linearly: with the defaults, 2 m above rest gives 0.2 * 1.5 = 0.3 m. The fade height is a
// divisor here and must not be zero.
float BlobShadow::radiusAt(float h) const { return _radius * (1.0f + 0.5f * h / _fadeHeight); }

// Fades without ever reaching zero: with the defaults, 0.6 at rest, 0.3 at 2 m and 0.2 at 4 m.
float BlobShadow::opacityAt(float h) const { return _opacity / (1.0f + h / _fadeHeight); }

float BlobShadow::currentRadius() const { return radiusAt(height(RenderSettings::current().groundHeight)); }

float BlobShadow::currentOpacity() const { return opacityAt(height(RenderSettings::current().groundHeight)); }

Bounds BlobShadow::bounds() const {
    const Vec3 p = transform().position();
    const float ground = RenderSettings::current().groundHeight, r = radiusAt(height(ground));
    return Bounds({p.x, ground + kLift, p.z}, {2 * r, 0.0f, 2 * r});
}

void BlobShadow::collect(RenderList& list) const {
    const Material* m = material();
    if (!m) return;
    const float ground = list.lighting().groundHeight, h = height(ground), r = radiusAt(h);
    const Vec3 p = transform().position(), c(p.x, ground + kLift, p.z);
    Vec4 color = m->finalColor();
    color.a *= opacityAt(h);
    DynamicVertex* v = list.addDynamic(RenderList::Stage::Ground, *m, 6, c);
    const DynamicVertex a{c + Vec3(-r, 0, -r), {0, 1}, color}, b{c + Vec3(r, 0, -r), {1, 1}, color},
        cc{c + Vec3(r, 0, r), {1, 0}, color}, d{c + Vec3(-r, 0, r), {0, 0}, color};
    // Two triangles sharing the diagonal a-cc fill exactly the six vertices asked for above.
    for (const DynamicVertex& corner : {a, b, cc, a, cc, d}) *v++ = corner;
}

}  // namespace vx
