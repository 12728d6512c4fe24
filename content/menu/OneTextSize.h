#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {
class Label;
}

namespace content {

// Labels that read as one set, a round's fixtures: each shrinks to fit its own box, and then all
// of them are drawn at the smallest of those sizes, so one long pair does not stand out smaller
// than the rest. Worked out again whenever a text or a box changes.
class OneTextSize : public vx::Component {
public:
    std::vector<vx::Label*> labels;
    float fontSize = 26.0f;  // the size every label starts from, reference pixels

    void update() override;

private:
    std::vector<std::string> _texts;  // as last sized
    std::vector<vx::Vec2> _boxes;
};

}  // namespace content
