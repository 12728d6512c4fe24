#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // also a trigger's "set" flag
};

// The named values a state machine's transitions and blend trees read.
class AnimatorParameters {
public:
    void add(AnimatorParameter parameter);
    AnimatorParameter* find(std::string_view name);
    const AnimatorParameter* find(std::string_view name) const;
    // The value as a number whatever its type (a bool or trigger is 0 or 1); 0 for an unknown name.
    float number(std::string_view name) const;
    const std::vector<AnimatorParameter>& all() const { return _parameters; }

private:
    std::vector<AnimatorParameter> _parameters;
};

}  // namespace vx
