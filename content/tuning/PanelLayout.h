#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace vx {
class Button;
class DropDown;
class Label;
class Slider;
class Sprite;
class Toggle;
class Transform;
}  // namespace vx

namespace content {

// A column of tuning controls on a panel pinned to a corner of the screen: a title, then rows added
// from the top down. The panel grows with its rows and takes the pointer, so a press on it never
// reaches the shot.
class PanelLayout {
public:
    static constexpr float kWidth = 300.0f;  // reference pixels

    struct SliderRow {
        vx::Slider* slider = nullptr;
        vx::Label* value = nullptr;  // readout at the right end of the caption line
    };

    PanelLayout(vx::Transform& canvas, const std::string& name, const std::string& title, vx::Anchor corner,
                vx::Vec2 offset);

    // Caption and readout on one line, the slider under them.
    SliderRow slider(const std::string& name, const std::string& caption);
    vx::Toggle& toggle(const std::string& name, const std::string& text, bool on = false);
    vx::Button& button(const std::string& name, const std::string& text);
    // Two buttons side by side on one row.
    std::pair<vx::Button*, vx::Button*> buttons(const std::string& leftName, const std::string& leftText,
                                                const std::string& rightName, const std::string& rightText);
    vx::DropDown& dropDown(const std::string& name, const std::string& caption, std::vector<std::string> options);
    vx::Label& text(const std::string& name, const std::string& text);

    vx::Sprite& panel() const { return *_panel; }

private:
    // Reserves a row of that height and returns its top, measured down from the panel's top.
    float row(float height);
    vx::Label& caption(const std::string& name, const std::string& text, float top, vx::Anchor side);

    vx::Sprite* _panel = nullptr;
    float _used = 0.0f;  // reference pixels taken from the top
};

}  // namespace content
