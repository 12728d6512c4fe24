#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vx {

class Transform;
class Widget;
class Canvas;
class Sprite;
class Label;
class Button;
class Toggle;
class ProgressBar;
class Slider;
class DropDown;

// Ready-made widgets in the game's look, for scene builders: each makes the named object (and the
// parts it needs as children) under a parent, centred at 100 x 100 unless said otherwise; place it
// with widget()->place(...). Colours can be changed afterwards like any widget's.
class UiFactory {
public:
    static inline const Vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Vec4 kDarkTextColor{0.2f, 0.2f, 0.22f, 1.0f};
    static inline const Vec4 kButtonColor{0.16f, 0.45f, 0.85f, 1.0f};
    static inline const Vec4 kAccentColor{0.98f, 0.72f, 0.1f, 1.0f};
    static inline const Vec4 kPanelColor{0.1f, 0.14f, 0.22f, 0.92f};
    static inline const Vec4 kTrackColor{0.0f, 0.0f, 0.0f, 0.35f};

    // A root object with a Canvas; not a widget itself.
    static Canvas& canvas(const std::string& name, Vec2 referenceResolution = {1280.0f, 720.0f});
    // An invisible widget that fills its parent: a screen, a group to show and hide.
    static Widget& container(Transform& parent, const std::string& name);
    // A rounded panel that takes the pointer, so what lies behind it is not clicked.
    static Sprite& panel(Transform& parent, const std::string& name, const Vec4& color = kPanelColor);
    static Sprite& sprite(Transform& parent, const std::string& name, const std::string& spriteName);
    static Label& label(Transform& parent, const std::string& name, const std::string& text, float fontSize = 32.0f);
    // A rounded button with a bold label child "Label" filling it.
    static Button& button(Transform& parent, const std::string& name, const std::string& text, float fontSize = 28.0f);
    // A box with a check mark and, right of it, the text; 48 reference pixels high.
    static Toggle& toggle(Transform& parent, const std::string& name, const std::string& text, bool on = false);
    static ProgressBar& progressBar(Transform& parent, const std::string& name);
    static Slider& slider(Transform& parent, const std::string& name);
    static DropDown& dropDown(Transform& parent, const std::string& name, std::vector<std::string> options,
                              float fontSize = 26.0f);
};

}  // namespace vx
