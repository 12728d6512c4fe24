/*
 * Flattens the widget trees of the shown canvases into one back-to-front list, which drawing reads
 * forwards and hit testing backwards. layout() rebuilds that list only when a version counter or
 * the screen size has moved. refresh() runs layout, hit test and hover state at most once a frame.
 * animate() starts with refresh(), then sends press, drag and release to the control captured when
 * the press began. The lists and pointer state are raw pointers, so componentDestroyed() has to
 * drop a dying component from all of them.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Widget.h"

namespace vx {

namespace {

// The search starts at the parent, so a canvas does not count itself. A nested canvas is reached
// by visit() from the outer one; treating it as a root too would place its widgets twice.
bool hasCanvasAbove(const GameObject& go) {
    for (Transform* t = go.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return true;
    return false;
}

Vec4 intersectClip(const Vec4& clip, const Rect& r) {
    if (clip.x < 0.0f) return {r.min.x, r.min.y, r.max.x, r.max.y};
    const Rect c = Rect{{clip.x, clip.y}, {clip.z, clip.w}}.intersect(r);
    return {c.min.x, c.min.y, c.max.x, c.max.y};
}

// Exactly (1, 0, 0, 0), zeros without sign: its x axis is (1, 0, 0) and its angle +0.
bool isIdentity(const Quat& q) {
    // -0.0f == 0.0f is true, so the comparisons alone would let a negative zero through; signbit
    // tells them apart.
    return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && !std::signbit(q.x) && !std::signbit(q.y) &&
           !std::signbit(q.z);
}

// A widget that is no raycast target still takes the pointer when an enabled control on the same
// object does.
bool takesPointer(const Widget& w) {
    if (w.effectiveAlpha() <= 0.0f) return false;  // what cannot be seen is not clicked
    if (w.raycastTarget()) return true;
    const Control* c = w.gameObject().getComponent<Control>();
    return c && c->enabled() && c->takesPointer();
}

}  // namespace

// Room for a screen's widgets, so a popup shown for the first time takes no memory for the layout.
UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime) {
    _laidOut.reserve(256);
    _drawOrder.reserve(256);
}

void UiSystem::addCanvas(Canvas& canvas) {
    _canvases.push_back(&canvas);
    // Zeros force the next layout() to run: the widget version starts at 1 and only grows, so live
    // inputs never equal them.
    _laidOutWith = {};
}

void UiSystem::componentDestroyed(Component& c) {
    const auto same = [&c](const Component* x) { return x == &c; };
    std::erase_if(_canvases, same);
    _laidOutWith = {};
    if (same(_hit)) _hit = nullptr;
    if (same(_pressControl)) _pressControl = nullptr;
    if (same(_heldControl)) _heldControl = nullptr;
    if (same(_hoveredControl)) _hoveredControl = nullptr;
    if (same(_openDropDown)) _openDropDown = nullptr;
    _focus.forget(dynamic_cast<const Button*>(&c));
    // The next query lays out afresh; until then nothing may point at the freed widget.
    std::erase_if(_drawOrder, same);
    std::erase_if(_laidOut, same);
    // Layers past _layerCount may keep old pointers, but newLayer() empties a layer before it is
    // used again.
    for (std::size_t i = 0; i < _layerCount; ++i) std::erase_if(_layers[i].widgets, same);
}

// Returns an index, not a reference: visit() can add layers while it recurses, and growing _layers
// moves its elements.
std::size_t UiSystem::newLayer(int order) {
    if (_layerCount == _layers.size()) _layers.emplace_back().widgets.reserve(64);
    Layer& l = _layers[_layerCount];
    l.order = order;
    l.widgets.clear();
    return _layerCount++;
}

UiSystem::LayoutInputs UiSystem::layoutInputs() const {
    return {_runtime.screenWidth(),       _runtime.screenHeight(), GameObject::hierarchyVersion(),
            Component::stateVersion(),    Widget::layoutVersion(), Transform::watchedWriteStamp()};
}

void UiSystem::layout() {
    const LayoutInputs inputs = layoutInputs();
    if (inputs == _laidOutWith) return;
    // Stored from before the pass, so an input that changes during it makes the next call lay out
    // again.
    _laidOutWith = inputs;
    ++_layoutCount;
    // A window of zero size counts as one pixel, so the canvas scale is never worked out from
    // zero.
    const Vec2 screen(static_cast<float>(std::max(1, _runtime.screenWidth())),
                      static_cast<float>(std::max(1, _runtime.screenHeight())));
    _layerCount = 0;
    // Widgets hidden since the last layout no longer count as placed.
    for (Widget* w : _laidOut) w->_laidOut = false;
    _laidOut.clear();
    for (Canvas* c : _canvases) {
        GameObject& go = c->gameObject();
        if (go.isDestroyed() || c->isDestroyed() || !c->enabled() || !go.activeInHierarchy() || hasCanvasAbove(go))
            continue;
        const float scale = c->scaleFor(screen);
        // At a scale of 1.5, a 1920 x 1080 screen gives a canvas of 1280 x 720 reference pixels,
        // and toScreen multiplies by 1.5.
        c->_size = screen / scale;
        Frame f;
        f.toScreen = glm::mat3(scale, 0.0f, 0.0f, 0.0f, scale, 0.0f, 0.0f, 0.0f, 1.0f);
        f.rect = {Vec2(0.0f), c->_size};
        visit(go.transform(), f, newLayer(c->sortOrder()), true);
    }
    // Layers by sort order, equal orders as found; an insertion sort, as there are only a few and
    // the standard stable sort takes memory every frame.
    _layerOrder.clear();
    for (std::size_t i = 0; i < _layerCount; ++i) {
        // Orders 5, 0, 5 give the indices 1, 0, 2: the strict comparison stops at an equal order,
        // so the earlier layer stays below.
        std::size_t at = _layerOrder.size();
        while (at > 0 && _layers[_layerOrder[at - 1]].order > _layers[i].order) --at;
        _layerOrder.insert(_layerOrder.begin() + static_cast<std::ptrdiff_t>(at), i);
    }
    _drawOrder.clear();
    for (std::size_t i : _layerOrder)
        _drawOrder.insert(_drawOrder.end(), _layers[i].widgets.begin(), _layers[i].widgets.end());
}

// Places the object, then its children in order, so a child lies above its parent and a later
// sibling above an earlier one. An inactive object drops its whole subtree.
void UiSystem::visit(Transform& t, const Frame& parent, std::size_t layer, bool isLayerRoot) {
    GameObject& go = t.gameObject();
    if (go.isDestroyed() || !go.activeSelf()) return;
    // Objects without a widget are watched too, since their transform also moves the widgets below
    // them.
    t.watch();
    Frame base = parent;
    if (!isLayerRoot)
        if (Canvas* c = go.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) {
            // A nested canvas with its own sorting escapes its ancestors' clip and tint but keeps
            // their transform and alpha, so it still fades with them. layer is a local copy, so
            // siblings stay in the old layer.
            layer = newLayer(c->sortOrder());
            base.clip = Vec4(-1.0f);
            base.tint = Vec4(1.0f);
        }
    Widget* w = go.getComponent<Widget>();
    Frame f = base;
    // A root canvas's own widget (a full-screen backdrop) takes the canvas rectangle as it is.
    if (!isLayerRoot) {
        // An object without a widget behaves like one stretched over its parent with no margins.
        const Vec2 anchorMin = w ? w->_anchorMin : Vec2(0.0f), anchorMax = w ? w->_anchorMax : Vec2(1.0f);
        const Vec2 pivot = w ? w->_pivot : Vec2(0.5f), extra = w ? w->_size : Vec2(0.0f);
        const Vec2 span = base.rect.size();
        const Vec2 a0 = base.rect.min + anchorMin * span, a1 = base.rect.min + anchorMax * span;
        // In a parent from (0, 0) to (1280, 720), centred anchors and pivot with size 100 x 100
        // give a0 = a1 = (640, 360), a rectangle from -50 to 50 each way, and an origin at (640,
        // 360) plus the local position.
        const Vec2 size = (a1 - a0) + extra;
        const Vec3 p = t.localPosition(), s = t.localScale();
        const Quat q = t.localRotation();
        float cs = 1.0f, sn = 0.0f;  // what the angle below gives for a widget that is not turned
        if (!isIdentity(q)) {
            const Vec3 xAxis = q * Vec3(1.0f, 0.0f, 0.0f);
            const float angle = std::atan2(xAxis.y, xAxis.x);
            cs = std::cos(angle);
            sn = std::sin(angle);
        }
        const Vec2 at = a0 + (a1 - a0) * pivot + Vec2(p.x, p.y);
        // glm takes columns: the scaled and turned x axis, the same for y, then the pivot's place
        // in the parent. The origin is the pivot, so scale and rotation act about it.
        f.toScreen = base.toScreen * glm::mat3(cs * s.x, sn * s.x, 0.0f, -sn * s.y, cs * s.y, 0.0f, at.x, at.y, 1.0f);
        f.rect = {-pivot * size, (Vec2(1.0f) - pivot) * size};
    }
    if (w) {
        f.alpha = base.alpha * w->_alpha;
        f.tint = base.tint * w->_tint;
        w->_toScreen = f.toScreen;
        w->_rect = f.rect;
        // This is the inherited clip; the widget's own rectangle cuts only its children.
        w->_clip = base.clip;
        w->_effectiveAlpha = f.alpha;
        w->_effectiveTint = f.tint;
        w->_laidOut = true;
        _laidOut.push_back(w);
        // A disabled widget is placed, and its children use its frame, but it is left out of
        // drawing and hit testing.
        if (w->enabled()) _layers[layer].widgets.push_back(w);
        // screenRect() reads _toScreen and _rect, so both must be written before this.
        if (w->_clipChildren) f.clip = intersectClip(base.clip, w->screenRect());
    }
    for (Transform* child : t.children()) visit(*child, f, layer, false);
}

// Works on the last layout without renewing it; refresh() calls layout() first.
Widget* UiSystem::hitTest(Vec2 screen) {
    for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it)
        if (takesPointer(**it) && (*it)->containsScreenPoint(screen)) return *it;
    return nullptr;
}

// Climbs from the widget itself, so a press on a button's label reaches the button. Disabled
// controls and those that take no pointer are passed over.
Control* UiSystem::controlFor(Widget* widget) {
    for (Transform* t = widget ? &widget->gameObject().transform() : nullptr; t; t = t->parent()) {
        Control* c = t->gameObject().getComponent<Control>();
        if (!c || !c->enabled() || !c->takesPointer()) continue;
        return c->interactable() ? c : nullptr;  // a control that is switched off swallows the press
    }
    return nullptr;
}

bool UiSystem::insideOpenList(const Widget* w) const {
    const GameObject* list = _openDropDown ? _openDropDown->list() : nullptr;
    if (!list || !w) return false;
    for (const Transform* t = &w->gameObject().transform(); t; t = t->parent())
        if (&t->gameObject() == list) return true;
    return false;
}

void UiSystem::setPointerControls(Control* held, Control* hovered) {
    // Old and new controls together, so one that lost the pointer is told so; a control listed
    // twice just gets the same state again.
    Control* touched[4] = {_heldControl, _hoveredControl, held, hovered};
    for (Control* c : touched)
        if (c) c->setPointerState(c == held, c == hovered);
    _heldControl = held;
    _hoveredControl = hovered;
}

void UiSystem::refresh() {
    const std::uint64_t frame = _runtime.time().frameCount;
    if (_refreshedFrame == frame) return;
    _refreshedFrame = frame;
    layout();
    const InputState& in = _runtime.input();
    // The same layout hit at the same point gives the same widget.
    if (_hitLayout != _layoutCount || _hitPointer != in.pointerPosition()) {
        _hit = hitTest(in.pointerPosition());
        _hitLayout = _layoutCount;
        _hitPointer = in.pointerPosition();
    }
    Control* over = controlFor(_hit);
    if (in.pointerPressed()) {
        // A press on the drop-down itself is left to its own handling.
        _closeOpenList = _openDropDown && !insideOpenList(_hit) && over != _openDropDown;
        // The closing press counts as the UI's even over empty space, and it gets no control, so
        // it does nothing but close the list.
        _pressOverUi = _hit != nullptr || _closeOpenList;
        _pressControl = _closeOpenList ? nullptr : over;
    }
    // Sliding off the pressed control drops the held look and sliding back restores it;
    // _pressControl stays set until release.
    Control* held = in.pointerHeld() && _pressControl && over == _pressControl ? _pressControl : nullptr;
    Control* hovered = !in.pointerHeld() && !in.pointerReleased() ? over : nullptr;
    setPointerControls(held, hovered);
}

bool UiSystem::pointerOverUi() {
    refresh();
    return _hit != nullptr;
}

bool UiSystem::consumedPointer() {
    refresh();
    const InputState& in = _runtime.input();
    // Judged by where the press began, so a drag that leaves the UI still belongs to it.
    return (in.pointerHeld() || in.pointerReleased()) && _pressOverUi;
}

void UiSystem::animate(float) {
    refresh();
    const InputState& in = _runtime.input();
    const Vec2 p = in.pointerPosition();
    if (_closeOpenList) {
        // refresh() only sets the flag, as it may run inside a query; the list closes here.
        _closeOpenList = false;
        if (_openDropDown) _openDropDown->close();
    }
    // A control hidden or switched off since the press hears no more of it.
    Control* c = _pressControl && _pressControl->takesPointerNow() ? _pressControl : nullptr;
    if (in.pointerPressed()) {
        if (c) c->pointerDown(p);
    } else if (in.pointerHeld()) {
        if (c) c->pointerDrag(p);
    }
    // Not an else branch: if press and release fall in one frame, the control gets both calls. The
    // second argument of pointerUp tells whether the release was over the same control.
    if (in.pointerReleased()) {
        _pressControl = nullptr;
        if (c) c->pointerUp(p, controlFor(_hit) == c);
    }
    _focus.update(in);
}

const UiDrawList& UiSystem::drawList() {
    const std::uint64_t frame = _runtime.time().frameCount;
    if (_drawnFrame == frame) return _drawList;
    _drawnFrame = frame;
    // Runs again because later hooks may have changed widgets since refresh(); it returns at once
    // if nothing moved.
    layout();
    // New text that overflows the glyph atlas makes it grow (or start over) and the list is built
    // again, so a frame never shows text with letters missing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (FontLibrary* fonts = _runtime.findSystem<FontLibrary>()) fonts->atlas().beginFrame();
        _drawList.clear();
        for (Widget* w : _drawOrder) w->draw(_drawList);
        // Drawn last, so the focus mark lies over every widget.
        _focus.draw(_drawList);
        FontLibrary* fonts = _runtime.findSystem<FontLibrary>();
        if (!fonts || !fonts->atlas().overflowed()) break;
    }
    return _drawList;
}

}  // namespace vx
