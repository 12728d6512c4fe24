/*
 * Draws a named atlas picture as quads tinted by the widget colour. draw() takes one of three
 * paths: a flat quad when there is no name, nine quads for a sliced sprite, or one quad that may
 * be fitted to the picture's proportions and cut by the fill amount. Named lookups go through
 * info(), which keeps the atlas entry until the name or the atlas generation changes.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/ui/SpriteAtlas.h"

namespace vx {

void Sprite::setSpriteName(std::string_view name) {
    if (name == _spriteName) return;
    _spriteName.assign(name);
    // The atlas generation starts at 1 and grows, so 0 matches none of its values and forces a
    // lookup.
    _cachedGeneration = 0;
}

void Sprite::setFillAmount(float amount) { _fillAmount = clamp01(amount); }

const SpriteInfo* Sprite::info() const {
    if (_spriteName.empty()) return nullptr;
    SpriteAtlas& atlas = Runtime::current().system<SpriteAtlas>();
    // A name that is not found is asked again only when the atlas changes, so it is logged once.
    if (_cachedGeneration != atlas.generation()) {
        _cached = atlas.find(_spriteName);
        // Read again after find(), because a loader that registers the sprite raises the
        // generation during the call.
        _cachedGeneration = atlas.generation();
    }
    return _cached;
}

void Sprite::setNativeSize() {
    if (const SpriteInfo* s = info()) setSize(s->size);
}

void Sprite::draw(UiDrawList& list) {
    const Vec4 color = drawColor();
    if (color.a <= 0.0f) return;
    const Rect r = rect();
    if (_spriteName.empty()) {
        SpriteAtlas& atlas = Runtime::current().system<SpriteAtlas>();
        addQuad(list, r.min, r.max, atlas.whiteTexture().get(), Vec2(0.5f), Vec2(0.5f), color);
        return;
    }
    const SpriteInfo* s = info();
    if (!s) return;
    // Slicing applies only to a full, unfitted picture; otherwise a bordered sprite is drawn as
    // one quad.
    if (s->sliced() && !_preserveAspect && _fillAmount >= 1.0f) {
        drawSliced(list, *s, color);
        return;
    }
    Vec2 min = r.min, max = r.max;
    if (_preserveAspect && s->size.x > 0.0f && s->size.y > 0.0f) {
        const Vec2 size = r.size();
        // The smaller ratio fits both axes: a 50x50 picture in 200x100 gets k = 2 and is shown
        // 100x100.
        const float k = std::min(size.x / s->size.x, size.y / s->size.y);
        const Vec2 shown = s->size * k;
        min = r.center() - shown * 0.5f;
        max = r.center() + shown * 0.5f;
    }
    Vec2 uvMin = s->uvMin, uvMax = s->uvMax;
    if (_fillAmount < 1.0f) {
        if (_fillVertical) {
            max.y = min.y + (max.y - min.y) * _fillAmount;
            // Keeps the image's lower rows: with v from 0 to 1 and a fill of 0.25, uvMin.y becomes
            // 0.75.
            uvMin.y = uvMax.y + (uvMin.y - uvMax.y) * _fillAmount;  // v grows downward
        } else {
            max.x = min.x + (max.x - min.x) * _fillAmount;
            uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * _fillAmount;
        }
    }
    addQuad(list, min, max, s->texture.get(), uvMin, uvMax, color);
}

void Sprite::drawSliced(UiDrawList& list, const SpriteInfo& s, const Vec4& color) const {
    const Rect r = rect();
    const Vec2 size = r.size();
    // Borders in reference pixels, shrunk together when the rectangle is smaller than they are.
    Vec4 b = s.border * _borderScale;
    // Borders of 20 and 20 in a width of 20 get kx = 0.5, so the outer columns meet instead of
    // crossing.
    const float kx = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.0f;
    const float ky = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.0f;
    b *= Vec4(kx, ky, kx, ky);
    const float xs[4] = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
    const Vec2 uvPerPixel = (s.uvMax - s.uvMin) / glm::max(s.size, Vec2(1.0f));
    // The texture cuts use the unscaled border, so a shrunk or scaled corner still shows its whole
    // source corner.
    const float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * uvPerPixel.x, s.uvMax.x - s.border.z * uvPerPixel.x,
                         s.uvMax.x};
    // Texture v runs top to bottom while y runs up: the bottom row of quads takes the image's last rows.
    const float vs[4] = {s.uvMax.y, s.uvMax.y - s.border.y * uvPerPixel.y, s.uvMin.y + s.border.w * uvPerPixel.y,
                         s.uvMin.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addQuad(list, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, s.texture.get(), {us[col], vs[row + 1]},
                    {us[col + 1], vs[row]}, color);
}

}  // namespace vx
