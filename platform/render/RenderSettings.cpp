/*
 * Walks the runtime's live objects anew on each call and caches nothing, so disabled or destroyed
 * settings drop out on the next call.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Runtime.h"

namespace vx {

const Lighting& RenderSettings::current() {
    static const Lighting defaults;
    for (auto& go : Runtime::current().objects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        for (auto& c : go->components())
            if (auto* s = dynamic_cast<const RenderSettings*>(c.get()); s && s->enabled() && !s->isDestroyed())
                return s->lighting();
    }
    return defaults;
}

}  // namespace vx
