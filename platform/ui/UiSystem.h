#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace vx {

class Canvas;
class Control;
class DropDown;
class Widget;

// The 2D layer: lays out the widgets of every shown canvas for the current screen size, gives the
// primary pointer to the top-most shown widget under it, and draws the widgets back to front.
// Layout and pointer state are brought up to date once a frame, on the first query or in the
// animation step, whichever comes first; press, drag, release and click handlers run in the
// animation step (after the components' per-frame hooks, before their after-frame hooks).
class UiSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Widgets;

    explicit UiSystem(Runtime& runtime);

    void animate(float dt) override;
    void componentDestroyed(Component& component) override;

    // The pointer is over a widget that takes it (a button, a panel): a press there is the UI's.
    bool pointerOverUi();
    // The current press (held now, or released this frame) began over such a widget, so the 3D
    // game should ignore it.
    bool consumedPointer();
    // The top-most shown widget that takes the pointer at a screen point, or null.
    Widget* hitTest(Vec2 screen);
    // The control a press at that widget goes to (the nearest above it), or null.
    static Control* controlFor(Widget* widget);

    // The widgets' quads, back to front, built on first request in a frame (after the frame's
    // after-frame hooks, when the renderer asks). Headless runs never ask, so never pay for text.
    const UiDrawList& drawList();
    // Lays out every shown canvas now (also done each frame). The last layout is kept while nothing
    // it reads has changed: the screen size, the canvases, the hierarchy, the components' flags, the
    // widgets' and canvases' settings and the laid-out transforms.
    void layout();
    // Widgets drawn, back to front, at the last layout.
    const std::vector<Widget*>& drawOrder() const { return _drawOrder; }

    // Brings layout and pointer state up to date for this frame.
    void refresh();

    void addCanvas(Canvas& canvas);
    DropDown* openDropDown() const { return _openDropDown; }
    KeyboardFocus& keyboardFocus() { return _focus; }
    void setOpenDropDown(DropDown* d) { _openDropDown = d; }

private:
    struct Frame {
        glm::mat3 toScreen{1.0f};
        Rect rect;
        Vec4 clip{-1.0f};
        float alpha = 1.0f;
        Vec4 tint{1.0f};
    };
    struct Layer {
        int order = 0;
        std::vector<Widget*> widgets;
    };
    // What the layout read, as versions: while they stay the same, so does the layout.
    struct LayoutInputs {
        int screenW = 0, screenH = 0;
        std::uint64_t hierarchy = 0, components = 0, widgets = 0, transforms = 0;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs layoutInputs() const;
    void visit(Transform& t, const Frame& parent, std::size_t layer, bool isLayerRoot);
    std::size_t newLayer(int order);
    void setPointerControls(Control* held, Control* hovered);
    bool insideOpenList(const Widget* w) const;

    Runtime& _runtime;
    std::vector<Canvas*> _canvases;  // in the order they were made
    std::vector<Layer> _layers;      // reused frame to frame
    std::size_t _layerCount = 0;
    std::vector<std::size_t> _layerOrder;
    std::vector<Widget*> _drawOrder;
    std::vector<Widget*> _laidOut;  // every widget placed by the last layout, drawn or not
    UiDrawList _drawList;
    std::uint64_t _drawnFrame = ~0ull;
    std::uint64_t _refreshedFrame = ~0ull;
    LayoutInputs _laidOutWith;    // of the last layout; all zeros: none yet, or it is out of date
    std::uint64_t _layoutCount = 0;  // layouts made
    // The last hit test: at that pointer position, with the layout of that count.
    Vec2 _hitPointer{0.0f};
    std::uint64_t _hitLayout = 0;

    // Pointer state.
    Widget* _hit = nullptr;            // top-most target under the pointer this frame
    Control* _pressControl = nullptr;  // the control the current press began on
    bool _pressOverUi = false;         // the current press began over a target
    bool _closeOpenList = false;       // a press outside the open drop-down list closes it
    KeyboardFocus _focus{*this, _runtime};
    Control* _heldControl = nullptr;
    Control* _hoveredControl = nullptr;
    DropDown* _openDropDown = nullptr;
};

}  // namespace vx
