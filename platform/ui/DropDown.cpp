/*
 * Keeps a list of options, a clamped index into it and a child object that shows the options as
 * rows. The rows are built on the first open, then hidden and shown again until setOptions() marks
 * them stale; the next open() destroys and rebuilds them. A click on a row goes through
 * setValue(), so it updates the caption and notifies like a call from code. The UiSystem is told
 * which drop-down is open, and close() takes that back.
 */
#include "platform/ui/DropDown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

namespace vx {

namespace {
constexpr int kListSortOrder = 30000;  // above every screen's canvas
constexpr float kListPadding = 6.0f;   // reference pixels around the rows
}  // namespace

void DropDown::setOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _listStale = true;
    if (isOpen()) close();
    // Clamped without running the handlers: index 4 with 3 new options becomes 2, and an empty
    // list gives 0.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    showCaption();
}

void DropDown::setValue(int value) {
    const int old = _value;
    setValueWithoutNotify(value);
    // Compared after clamping: with 3 options and 2 chosen, setValue(9) stays at 2 and runs no
    // handlers.
    if (_value != old) callHandlers(onValueChanged, _value);
}

void DropDown::setValueWithoutNotify(int value) {
    _value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    showCaption();
}

void DropDown::setCaption(Label* caption) {
    _caption = caption;
    showCaption();
}

void DropDown::showCaption() {
    if (_caption) _caption->setText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

bool DropDown::isOpen() const { return _list && !_list->isDestroyed() && _list->activeSelf(); }

void DropDown::open() {
    if (_options.empty()) return;
    if (_list && _listStale) {
        GameObject::destroy(*_list);
        _list = nullptr;
    }
    if (!_list) buildList();
    // Rows show which option is chosen now.
    int i = 0;
    // Rows were made in option order, so i, which counts the children with a Sprite, matches the
    // option index.
    for (Transform* row : _list->transform().children())
        if (auto* s = row->gameObject().getComponent<Sprite>())
            s->setColor(i++ == _value ? UiFactory::kAccentColor : UiFactory::kButtonColor);
    _list->setActive(true);
    Runtime::current().system<UiSystem>().setOpenDropDown(this);
}

void DropDown::close() {
    if (_list && !_list->isDestroyed()) _list->setActive(false);
    UiSystem& ui = Runtime::current().system<UiSystem>();
    // Another drop-down may be the registered one by now, and its entry must stay.
    if (ui.openDropDown() == this) ui.setOpenDropDown(nullptr);
}

void DropDown::pointerUp(Vec2, bool over) {
    if (!over) return;
    if (isOpen())
        close();
    else
        open();
}

void DropDown::onDisable() {
    Control::onDisable();
    // close() needs a live runtime, which may be gone while objects are torn down.
    if (Runtime::exists() && isOpen()) close();
}

void DropDown::buildList() {
    Runtime& rt = Runtime::current();
    rt.beginBuild();
    Widget* own = widget();
    const float rowHeight = _itemHeight > 0.0f ? _itemHeight : (own ? own->size().y : 48.0f);
    GameObject& list = GameObject::create("List", &transform());
    Canvas& layer = list.addComponent<Canvas>();
    layer.setOverrideSorting(true);
    layer.setSortOrder(kListSortOrder);
    Sprite& back = list.addComponent<Sprite>();
    back.setSpriteName("ui_panel");
    back.setColor(UiFactory::kPanelColor);
    back.setRaycastTarget(true);
    const float height = rowHeight * static_cast<float>(_options.size()) + 2.0f * kListPadding;
    // Stretched along the drop-down's bottom edge with the pivot at its own top, so the list hangs
    // down from 4 below it.
    back.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    back.setPivot({0.5f, 1.0f});
    back.setSize({0.0f, height});
    back.setPosition({0.0f, -4.0f});
    const float fontSize = _caption ? _caption->fontSize() : rowHeight * 0.5f;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        Button& row = UiFactory::button(list.transform(), "Item " + std::to_string(i), _options[i], fontSize);
        Widget* w = row.widget();
        w->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        w->setPivot({0.5f, 1.0f});
        w->setSize({-2.0f * kListPadding, rowHeight - 2.0f});
        // With rows of 40 the tops lie at -6, -46 and -86; each row is 2 shorter than its step,
        // which leaves a gap.
        w->setPosition({0.0f, -kListPadding - rowHeight * static_cast<float>(i)});
        const int index = static_cast<int>(i);
        row.onClick.push_back([this, index] {
            setValue(index);
            close();
        });
    }
    rt.endBuild();
    _list = &list;
    _listStale = false;
}

}  // namespace vx
