#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "tests/content/scenes/MenuRun.h"

namespace {

using vx::Rect;
using vx::Vec2;

// The area of the screen that presses `button`: its own touch rectangle and those of the widgets
// under it that take the pointer for it (a team's whole card), in screen pixels.
Rect pressArea(vx::Button& button) {
    const auto grow = [](Rect& box, const vx::Widget& w) {
        const Rect t = w.touchRect();
        for (Vec2 corner : {t.min, t.max, Vec2(t.min.x, t.max.y), Vec2(t.max.x, t.min.y)}) {
            const Vec2 p = w.localToScreen(corner);
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
    };
    const Vec2 c = button.widget()->screenRect().center();
    Rect box{c, c};
    grow(box, *button.widget());
    for (vx::Widget* w : button.gameObject().getComponentsInChildren<vx::Widget>()) {
        if (!w->raycastTarget() || !w->laidOut()) continue;
        vx::Control* owner = nullptr;
        for (vx::Transform* t = &w->gameObject().transform(); t && !owner; t = t->parent())
            owner = t->gameObject().getComponent<vx::Control>();
        if (owner == &button) grow(box, *w);
    }
    return box;
}

class FingertipTest : public MenuRun {};

}  // namespace

// Every button of the menu, its panels and popups, the duel and Practice can be pressed by a
// fingertip, kFingertip reference pixels each way (48 dp where a phone's 360 dp take the canvas's
// 720 reference pixels), on a landscape and an upright screen. Each button is measured with its
// screen and popups shown and at full scale (the settings panel springs open from nothing).
TEST_F(FingertipTest, EveryButtonTakesAFingertip) {
    for (const char* scene : {"Menu", "Game", "Practice"}) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}}) {
            rt.setScreenSize(w, h);
            ASSERT_TRUE(rt.loadScene(scene));
            frames(2);
            std::vector<vx::Button*> buttons;
            for (auto& o : rt.objects())
                if (vx::Button* b = o->getComponent<vx::Button>()) buttons.push_back(b);
            int measured = 0;
            for (vx::Button* b : buttons) {
                for (vx::Transform* t = &b->gameObject().transform(); t; t = t->parent()) {
                    t->gameObject().setActive(true);
                    t->setLocalScale(vx::Vec3(1.0f));
                }
                rt.system<vx::UiSystem>().layout();
                if (!b->widget() || !b->widget()->laidOut()) continue;
                ++measured;
                vx::Canvas* canvas = b->gameObject().getComponentInParent<vx::Canvas>();
                ASSERT_NE(canvas, nullptr);
                const Vec2 size = pressArea(*b).size() / canvas->scaleFor(Vec2(w, h));
                EXPECT_GE(size.x, vx::kFingertip - 0.5f)
                    << scene << " " << b->gameObject().name() << " " << w << "x" << h;
                EXPECT_GE(size.y, vx::kFingertip - 0.5f)
                    << scene << " " << b->gameObject().name() << " " << w << "x" << h;
            }
            EXPECT_GT(measured, 0) << scene;
        }
    }
}
