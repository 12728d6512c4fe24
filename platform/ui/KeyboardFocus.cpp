#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

namespace vx {

namespace {

// Uses the widget unchecked, so call it after reachable() has accepted the button.
Vec2 centreOf(const Button& b) { return b.widget()->screenRect().center(); }

}  // namespace

bool KeyboardFocus::pressable(Button& b) {
    if (!b.takesPointerNow()) return false;
    Widget* w = b.widget();
    if (!w || !w->laidOut()) return false;
    return UiSystem::controlFor(_ui.hitTest(centreOf(b))) == &b;
}

bool KeyboardFocus::reachable(Button& b) { return b.focusable && pressable(b); }

Button* KeyboardFocus::firstOf(bool (*wanted)(const Button&), bool focusableOnly) {
    // Last in drawing order is top-most: a popup's button before the screen's under it.
    const auto& order = _ui.drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Button* b = (*it)->gameObject().getComponent<Button>())
            if (wanted(*b) && (focusableOnly ? reachable(*b) : pressable(*b))) return b;
    return nullptr;
}

Button* KeyboardFocus::nearestFrom(Vec2 from, Vec2 direction) {
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Widget* w : _ui.drawOrder()) {
        Button* b = w->gameObject().getComponent<Button>();
        if (!b || b == _focused || b->widget() != w || !reachable(*b)) continue;
        const Vec2 d = centreOf(*b) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1.0f) continue;  // not that way
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Within 45 degrees of the arrow first; straight ahead wins over a nearer one to the side.
        const float score = along + 2.0f * across + (across > along ? 1e6f : 0.0f);
        if (score < bestScore) bestScore = score, best = b;
    }
    return best;
}

Button* KeyboardFocus::topLeft() {
    // Where a reader starts: the highest row, then the leftmost in it.
    Button* best = nullptr;
    for (Widget* w : _ui.drawOrder()) {
        Button* b = w->gameObject().getComponent<Button>();
        if (!b || b->widget() != w || !reachable(*b)) continue;
        const Vec2 c = centreOf(*b);
        if (!best) {
            best = b;
            continue;
        }
        const Vec2 o = centreOf(*best);
        // Centres up to 20 units apart in height count as one row: at y 500 and 515 the smaller x
        // wins. Screen y grows upward.
        if (c.y > o.y + 20.0f || (std::abs(c.y - o.y) <= 20.0f && c.x < o.x)) best = b;
    }
    return best;
}

void KeyboardFocus::move(Vec2 direction) {
    // With no usable focus the key only places one and does not move it. It may stay null, and
    // update() then keeps the highlight hidden.
    if (!_focused || !reachable(*_focused)) {
        _focused = firstOf([](const Button& b) { return b.defaultAction; });
        if (!_focused) _focused = topLeft();
        return;
    }
    if (Button* next = nearestFrom(centreOf(*_focused), direction)) _focused = next;
}

void KeyboardFocus::press(Button& button) {
    const Vec2 at = centreOf(button);
    _runtime.input().pointerDown(at);
    _runtime.input().pointerUp(at);
    // Without this mark update() would take the tap for the player's own pointer and hide the
    // highlight.
    _tapQueued = true;
}

void KeyboardFocus::update(const InputState& input) {
    // A focused button that a panel now covers, or that has gone from the screen, takes its ring
    // with it; the ring does not come back by itself when the panel closes.
    if (_visible && _focused && !reachable(*_focused)) _visible = false;
    if (input.pointerPressed()) {
        if (!_tapQueued) _visible = false;
        _tapQueued = false;
    }
    const struct {
        Key key;
        Vec2 direction;
    } arrows[] = {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    for (const auto& a : arrows)
        if (input.keyPressed(a.key)) {
            const bool wasVisible = visible();
            if (!wasVisible && _focused && reachable(*_focused)) {
                _visible = true;  // the first key shows where the focus is before it moves
                return;
            }
            move(a.direction);
            _visible = _focused != nullptr;
            return;
        }
    if (input.keyPressed(Key::Enter) || input.keyPressed(Key::Space)) {
        // A button left out of the arrows' ring because a key is bound to it (the team choice's
        // way back) is still the screen's default or cancel for Enter and Back.
        Button* target = visible() && reachable(*_focused)
                             ? _focused
                             : firstOf([](const Button& b) { return b.defaultAction; }, false);
        if (target) press(*target);
    } else if (input.keyPressed(Key::Backspace)) {
        if (Button* cancel = firstOf([](const Button& b) { return b.cancelAction; }, false)) press(*cancel);
    }
}

void KeyboardFocus::draw(UiDrawList& list) {
    if (!visible() || !_focused->widget() || !_focused->widget()->laidOut()) return;
    const Rect r = _focused->widget()->screenRect();
    const float grow = 8.0f, width = 5.0f;
    const Vec2 lo = r.min - Vec2(grow), hi = r.max + Vec2(grow);
    const Vec4 gold{1.0f, 0.82f, 0.2f, 1.0f};
    const auto bar = [&](Vec2 a, Vec2 b) {
        UiQuad q;
        q.min = a;
        q.max = b;
        q.color = gold;
        list.quads.push_back(q);
    };
    // Straight sides between the corners' arcs; a square ring has no arcs.
    const float radius = _focused->roundFocus ? std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f : 0.0f;
    if (hi.x - lo.x > 2.0f * radius) {
        bar({lo.x + radius, lo.y}, {hi.x - radius, lo.y + width});
        bar({lo.x + radius, hi.y - width}, {hi.x - radius, hi.y});
    }
    if (hi.y - lo.y > 2.0f * radius) {
        bar({lo.x, lo.y + radius}, {lo.x + width, hi.y - radius});
        bar({hi.x - width, lo.y + radius}, {hi.x, hi.y - radius});
    }
    if (radius <= 0.0f) return;
    // Each corner a quarter circle of short bars, turned along it.
    constexpr int kSegments = 12;
    constexpr float kQuarter = 1.5707963f;
    const float mid = radius - width * 0.5f;
    const float length = 2.0f * radius * std::sin(kQuarter / (2.0f * kSegments)) + 1.0f;  // overlapping a pixel
    const Vec2 centres[4] = {{hi.x - radius, hi.y - radius},
                             {lo.x + radius, hi.y - radius},
                             {lo.x + radius, lo.y + radius},
                             {hi.x - radius, lo.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k < kSegments; ++k) {
            const float a = kQuarter * (static_cast<float>(corner) + (static_cast<float>(k) + 0.5f) / kSegments);
            const Vec2 at = centres[corner] + mid * Vec2(std::cos(a), std::sin(a));
            UiQuad q;
            q.min = at - Vec2(length * 0.5f, width * 0.5f);
            q.max = at + Vec2(length * 0.5f, width * 0.5f);
            q.color = gold;
            q.angle = a + kQuarter;  // along the arc
            list.quads.push_back(q);
        }
}

void KeyboardFocus::forget(const Button* button) {
    // _visible may stay set, since visible() also tests the pointer.
    if (_focused == button) _focused = nullptr;
}

}  // namespace vx
