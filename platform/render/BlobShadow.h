#pragma once

#include "platform/render/Renderer.h"

namespace vx {

class Transform;

// A soft dark disc on the pitch under its object, wider and fainter the higher the caster is, so a
// ball's height reads at a glance. The disc lies at the object's x and z; its height above the pitch
// is the caster's (the object itself when no caster is set). Drawn with the first material
// (default: black "Unlit/Transparent" soft disc).
class BlobShadow : public Renderer {
public:
    BlobShadow();

    // The object whose height sets the shadow's size and darkness; it must outlive the shadow.
    void setCaster(Transform* caster) { _caster = caster; }
    void setRadius(float metres) { _radius = metres; }
    void setOpacity(float opacity) { _opacity = opacity; }
    // Height of the caster's origin when it rests on the pitch (a ball's radius).
    void setRestHeight(float metres) { _restHeight = metres; }
    void setFadeHeight(float metres) { _fadeHeight = metres; }

    // Size and darkness for the caster's current height.
    float currentRadius() const;
    float currentOpacity() const;

    Bounds bounds() const override;
    void collect(RenderList& list) const override;

private:
    float height(float ground) const;  // of the caster above its resting height, metres, never negative
    float radiusAt(float height) const;
    float opacityAt(float height) const;

    Transform* _caster = nullptr;
    float _radius = 0.2f;      // metres, when the caster rests on the pitch
    float _opacity = 0.6f;     // 0..1, when the caster rests on the pitch
    float _restHeight = 0.0f;  // metres
    float _fadeHeight = 2.0f;  // metres above rest where the disc is half as dark and 1.5 times as wide
};

}  // namespace vx
