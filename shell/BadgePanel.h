#pragma once

#include "platform/core/Component.h"

namespace vx {
class AlphaController;
class GameObject;
}  // namespace vx

// A list panel of the title screen with two entries and a counter badge. Touching an entry dims
// it and counts the badge down; when both are read the badge goes. The touch goes to the shown
// widget under the pointer, whose object's name says what was touched.
class BadgePanel : public vx::Component {
public:
    vx::GameObject* heartNormal = nullptr;
    vx::GameObject* heartDim = nullptr;
    vx::GameObject* coinsNormal = nullptr;
    vx::GameObject* conisDim = nullptr;
    vx::GameObject* Popup = nullptr;
    vx::GameObject* onoffPaner = nullptr;
    vx::GameObject* alramImageOut = nullptr;
    vx::GameObject* scrollBox = nullptr;
    int alramTime = 2;  // unread entries; only falls
    vx::AlphaController* popUpAlpha = nullptr;
    vx::AlphaController* panneAlpha = nullptr;

    void update() override;
    void PopupClose();

protected:
    // The texts the touched object's name is tested for, in this order.
    struct Names {
        const char* firstEntry;
        const char* secondEntry;
        const char* back;
        const char* open;
    };
    explicit BadgePanel(Names names) : _names(names) {}

    virtual void dimFirstEntry() = 0;
    virtual void dimSecondEntry() = 0;
    virtual void showLastBadge() = 0;  // one entry left unread
    virtual void removeBadge() = 0;    // none left

    static void show(vx::GameObject* object, bool shown);
    static void setSprite(vx::GameObject* object, const char* spriteName);

private:
    void touched(const std::string& name);
    void tweenAlpha(vx::AlphaController* target, float to, float duration);

    Names _names;
};
