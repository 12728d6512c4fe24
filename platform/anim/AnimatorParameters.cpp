/*
 * Keeps the parameters in a vector searched by name from front to back. Adding and reading as a
 * number both go through that search, so a name occurs at most once.
 */
#include "platform/anim/AnimatorParameters.h"

#include <utility>

namespace vx {

void AnimatorParameters::add(AnimatorParameter parameter) {
    // Adding a known name overwrites its type and values in place, so the entry keeps its position
    // in all().
    if (AnimatorParameter* existing = find(parameter.name)) {
        *existing = std::move(parameter);
        return;
    }
    _parameters.push_back(std::move(parameter));
}

AnimatorParameter* AnimatorParameters::find(std::string_view name) {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* AnimatorParameters::find(std::string_view name) const {
    for (const auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

float AnimatorParameters::number(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    if (!p) return 0.0f;
    switch (p->type) {
        case AnimatorParameterType::Float: return p->floatValue;
        case AnimatorParameterType::Int: return static_cast<float>(p->intValue);
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: return p->boolValue ? 1.0f : 0.0f;
    }
    return 0.0f;
}

}  // namespace vx
