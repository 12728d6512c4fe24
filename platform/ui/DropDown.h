#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace vx {

class GameObject;
class Label;

// A button that shows the chosen option and, when clicked, opens the list of options below itself
// on top of every other widget. Clicking an option chooses it and closes the list; a press anywhere
// else closes it and goes nowhere else.
class DropDown : public Control {
public:
    std::vector<std::function<void(int)>> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void setOptions(std::vector<std::string> options);
    int value() const { return _value; }
    // Clamped to the options; the handlers run only when the value changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    // The label that shows the chosen option's text (a child of this object).
    Label* caption() const { return _caption; }
    void setCaption(Label* caption);
    // Height of one row of the open list, reference pixels; 0: the drop-down's own height.
    float itemHeight() const { return _itemHeight; }
    void setItemHeight(float h) { _itemHeight = h; }

    bool isOpen() const;
    void open();
    void close();
    GameObject* list() const { return _list; }  // built on the first open

protected:
    void pointerUp(Vec2 screen, bool over) override;
    void onDisable() override;

private:
    void buildList();
    void showCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Label* _caption = nullptr;
    float _itemHeight = 0.0f;
    GameObject* _list = nullptr;
    bool _listStale = true;  // the options changed since the list was built
};

}  // namespace vx
