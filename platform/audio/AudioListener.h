#pragma once

#include "platform/core/Component.h"

namespace vx {

// The ears of the scene, usually on the active camera: 3D sources fade with their distance to it.
// The global volume scales everything that plays, listener or not, and holds across scene loads.
class AudioListener : public Component {
public:
    static float volume();                // 0..1
    static void setVolume(float volume);  // clamped to 0..1

    void awake() override;
};

}  // namespace vx
