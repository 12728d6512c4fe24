#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace vx {

// The root of a 2D layer. Widgets under it are laid out in reference pixels, scaled to the screen
// so a screen built for the reference resolution keeps its proportions in portrait and landscape:
// by default the screen's shorter side maps onto the reference's shorter side (1280 x 720 and
// 720 x 1280 both give 1 reference pixel per pixel; 2400 x 1080 gives 1.5). A canvas nested under
// another with overrideSorting starts a layer of its own (a drop-down list above everything).
class Canvas : public Component {
public:
    enum class ScaleMode {
        ShorterSide,         // shorter screen side / shorter reference side
        Fit,                 // the whole reference rectangle fits on the screen
        MatchWidthOrHeight,  // blend of the width and height ratios by match (0 width .. 1 height)
        ConstantPixels,      // 1 reference pixel = 1 screen pixel
    };

    Canvas();

    Vec2 referenceResolution() const { return _referenceResolution; }
    void setReferenceResolution(Vec2 r) {
        _referenceResolution = r;
        Widget::layoutInputChanged();
    }
    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode mode) {
        _scaleMode = mode;
        Widget::layoutInputChanged();
    }
    float match() const { return _match; }
    void setMatch(float match) {
        _match = match;
        Widget::layoutInputChanged();
    }
    // Layers draw in ascending order; equal orders in the order the canvases were made.
    int sortOrder() const { return _sortOrder; }
    void setSortOrder(int order) {
        _sortOrder = order;
        Widget::layoutInputChanged();
    }
    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool on) {
        _overrideSorting = on;
        Widget::layoutInputChanged();
    }

    // Screen pixels per reference pixel for a screen size.
    float scaleFor(Vec2 screen) const;
    // Size in reference pixels at the last layout.
    Vec2 size() const { return _size; }

private:
    friend class UiSystem;
    Vec2 _referenceResolution{1280.0f, 720.0f};
    ScaleMode _scaleMode = ScaleMode::ShorterSide;
    float _match = 0.5f;
    int _sortOrder = 0;
    bool _overrideSorting = false;
    Vec2 _size{0.0f};
};

}  // namespace vx
