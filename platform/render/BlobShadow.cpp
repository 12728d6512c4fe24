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

float BlobShadow::height() const {
    const Transform& t = _caster ? *_caster : transform();
    return std::max(0.0f, t.position().y - _restHeight - RenderSettings::current().groundHeight);
}

float BlobShadow::currentRadius() const { return _radius * (1.0f + 0.5f * height() / _fadeHeight); }

float BlobShadow::currentOpacity() const { return _opacity / (1.0f + height() / _fadeHeight); }

Bounds BlobShadow::bounds() const {
    const Vec3 p = transform().position();
    const float r = currentRadius();
    return Bounds({p.x, RenderSettings::current().groundHeight + kLift, p.z}, {2 * r, 0.0f, 2 * r});
}

void BlobShadow::collect(RenderList& list) const {
    const Material* m = material();
    if (!m) return;
    const Bounds b = bounds();
    const Vec3 c = b.center;
    const float r = b.extents.x;
    Vec4 color = m->finalColor();
    color.a *= currentOpacity();
    DynamicVertex* v = list.addDynamic(RenderList::Stage::Ground, *m, 6, c);
    const DynamicVertex a{c + Vec3(-r, 0, -r), {0, 1}, color}, bb{c + Vec3(r, 0, -r), {1, 1}, color},
        cc{c + Vec3(r, 0, r), {1, 0}, color}, d{c + Vec3(-r, 0, r), {0, 0}, color};
    v[0] = a;
    v[1] = bb;
    v[2] = cc;
    v[3] = a;
    v[4] = cc;
    v[5] = d;
}

}  // namespace vx
