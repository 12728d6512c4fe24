#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace vx {

struct Texture;

// A fingertip on a phone, 48 dp, in reference pixels: the canvases map 720 reference pixels onto
// the screen's shorter side, and the narrowest common phones are 360 dp across, so a dp is two.
inline constexpr float kFingertip = 96.0f;

// Points of a parent rectangle that a widget can be pinned to.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
Vec2 anchorPoint(Anchor anchor);  // (0..1, 0..1) of the parent, y up

// An 8-bit RGBA colour, as the screens give them, in the 0..1 floats widgets use.
inline Vec4 rgba8(int r, int g, int b, int a = 255) { return Vec4(r, g, b, a) / 255.0f; }

// A rectangle of the 2D layer on a scene object under a Canvas; one per object. Its place is given
// relative to the parent's rectangle, in the canvas's reference pixels: the anchors pick a point or
// a span of the parent (0..1 each way), size is added to that span, and the object's local position
// (x, y) moves the pivot away from the anchor point. The object's local scale and z rotation act
// about the pivot and carry the children. Hidden objects are neither drawn nor hit; a disabled widget
// is not drawn or hit itself, its children still are. A plain Widget draws nothing: a container.
class Widget : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 size() const { return _size; }
    Vec2 position() const;
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchors(Vec2 point) { setAnchors(point, point); }
    void setPivot(Vec2 pivot) {
        _pivot = pivot;
        ++s_layoutVersion;
    }
    void setSize(Vec2 size) {
        _size = size;
        ++s_layoutVersion;
    }
    void setPosition(Vec2 position);
    // Pins the widget to a point of its parent with the pivot on the same point of itself.
    void place(Anchor anchor, Vec2 position, Vec2 size);
    // Fills the parent, less the margins (reference pixels, positive inward).
    void stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    Vec4 color() const { return _color; }
    void setColor(const Vec4& color) { _color = color; }
    // Multiplies the opacity of this widget and everything under it (a fading popup).
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) {
        _alpha = alpha;
        ++s_layoutVersion;
    }
    // Whether the widget takes the pointer (and blocks what lies below it). A control's own widget
    // always does; plain widgets, sprites and labels do not unless asked.
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool on) {
        _raycastTarget = on;
        ++s_layoutVersion;
    }
    // The smallest area round the rectangle's centre that takes the pointer, reference pixels: a
    // button drawn smaller than a fingertip is still pressed by one. Zero: the rectangle alone.
    Vec2 touchSize() const { return _touchSize; }
    void setTouchSize(Vec2 size) {
        _touchSize = size;
        ++s_layoutVersion;
    }
    // Children are cut to this widget's screen rectangle.
    bool clipChildren() const { return _clipChildren; }
    void setClipChildren(bool on) {
        _clipChildren = on;
        ++s_layoutVersion;
    }

    // Results of the last layout (each frame, before the pointer is handled and before drawing);
    // a widget that was not shown then is not laid out.
    bool laidOut() const { return _laidOut; }
    Rect rect() const { return _rect; }  // in its own frame, reference pixels, pivot at the origin
    Rect screenRect() const;             // bounding box on the screen, pixels
    Rect touchRect() const;              // the rectangle grown to the touch size, own frame
    Vec2 localToScreen(Vec2 local) const;
    Vec2 screenToLocal(Vec2 screen) const;
    float screenScale() const;  // screen pixels per reference pixel along the widget's x axis
    float effectiveAlpha() const { return _effectiveAlpha; }
    bool upright() const;                         // neither turned nor mirrored on the screen
    bool containsScreenPoint(Vec2 screen) const;  // inside the touch rectangle and the clip

    // What the layout or the pointer's hit test reads of a widget or a canvas (besides transforms,
    // components and the hierarchy) takes the next version when it is written, so an unchanged
    // screen is not laid out again.
    static std::uint64_t layoutVersion() { return s_layoutVersion; }
    static void layoutInputChanged() { ++s_layoutVersion; }

protected:
    friend class UiSystem;
    friend class Control;

    // Adds the widget's quads back to front; called with a current layout when it is to be drawn.
    virtual void draw(UiDrawList& /*list*/) {}
    // The colour to draw with: colour, the control's tint and the inherited alpha.
    Vec4 drawColor() const;
    Vec4 drawColor(const Vec4& color) const;
    // One quad of a rectangle in the widget's frame; rotated and scaled with the widget.
    void addQuad(UiDrawList& list, Vec2 localMin, Vec2 localMax, const Texture* texture, Vec2 uvMin, Vec2 uvMax,
                 const Vec4& color) const;

private:
    static inline std::uint64_t s_layoutVersion = 1;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _size{100.0f, 100.0f};  // reference pixels added to the anchors' span
    Vec4 _color{1.0f};
    float _alpha = 1.0f;
    bool _raycastTarget = false;
    bool _clipChildren = false;
    Vec2 _touchSize{0.0f};

    // Layout state, written by the UiSystem.
    bool _laidOut = false;
    glm::mat3 _toScreen{1.0f};  // own frame to screen pixels
    Rect _rect;
    Vec4 _clip{-1.0f};  // screen scissor, x0 < 0: none
    float _effectiveAlpha = 1.0f;
    Vec4 _tint{1.0f};  // set by a control (hover, pressed, disabled); carries to the children
    Vec4 _effectiveTint{1.0f};
};

}  // namespace vx
