#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace vx {

// The light, sky and air of a scene. Colours are linear 0..1.
struct Lighting {
    Vec3 sunDirection = glm::normalize(Vec3(-0.35f, -0.85f, 0.4f));  // the way the sunlight travels
    Vec3 sunColor{0.64f, 0.61f, 0.55f};
    Vec3 skyAmbient{0.46f, 0.49f, 0.56f};     // light from above on surfaces facing up
    Vec3 groundAmbient{0.34f, 0.37f, 0.30f};  // light bounced off the grass onto surfaces facing down
    TexturePtr skyTexture;                    // a vertical gradient: top row overhead, bottom at the horizon
    Vec3 skyTopColor{0.15f, 0.38f, 0.74f};    // without a sky texture
    Vec3 skyHorizonColor{0.77f, 0.87f, 0.96f};
    float cloudCover = 0.5f;  // 0 a clear sky .. 1 overcast
    Vec3 fogColor{0.77f, 0.87f, 0.96f};
    float fogStart = 60.0f;       // metres from the camera where haze begins
    float fogEnd = 400.0f;        // metres where it reaches fogMaxAmount
    float fogMaxAmount = 0.6f;    // 0..1
    float shadowOpacity = 0.38f;  // darkness of the shadows flattened onto the pitch
    float groundHeight = 0.0f;    // height of the pitch that takes the shadows, metres
};

// Put on one object of a scene to set its lighting; scenes without one get the defaults.
class RenderSettings : public Component {
public:
    Lighting& lighting() { return _lighting; }
    const Lighting& lighting() const { return _lighting; }

    // The lighting of the loaded scenes: the first shown, enabled settings, else the defaults.
    static const Lighting& current();

private:
    Lighting _lighting;
};

}  // namespace vx
