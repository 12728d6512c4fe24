#include <string>
#include <tuple>

#include "platform/core/Transform.h"
#include "platform/ui/Label.h"
#include "tests/content/scenes/MenuRun.h"

namespace {

class TextFitTest : public MenuRun, public ::testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    // Every label of the scene that has text, shown with its screen or popup, holds its text inside
    // its box (shrunk or wrapped where it is allowed to be).
    void expectEveryLabelFits(const std::string& where) {
        std::vector<vx::Label*> labels;
        for (auto& o : rt.objects())
            if (vx::Label* l = o->getComponent<vx::Label>(); l && !l->text().empty()) labels.push_back(l);
        int measured = 0;
        for (vx::Label* l : labels) {
            for (vx::Transform* t = &l->gameObject().transform(); t; t = t->parent()) {
                t->gameObject().setActive(true);
                t->setLocalScale(vx::Vec3(1.0f));
            }
            rt.system<vx::UiSystem>().layout();
            if (!l->laidOut()) continue;
            ++measured;
            const vx::Vec2 text = l->textLayout().size(), box = l->rect().size();
            EXPECT_LE(text.x, box.x + 0.5f) << where << ": '" << l->text() << "' in " << l->gameObject().name();
            EXPECT_LE(text.y, box.y + 0.5f) << where << ": '" << l->text() << "' in " << l->gameObject().name();
        }
        EXPECT_GT(measured, 0) << where;
    }
};

}  // namespace

// In English, Turkish and Japanese, landscape and upright: the menu once a team with a long name
// ("Czech Republic", "Çek Cumhuriyeti") is chosen, and a duel with its captions and pause popup.
TEST_P(TextFitTest, EveryLabelFitsItsBox) {
    const auto [language, upright] = GetParam();
    const std::string where = std::string(language) + (upright ? " 720x1280" : " 1280x720");
    rt.setSystemLanguage(language);
    rt.setScreenSize(upright ? 720 : 1280, upright ? 1280 : 720);
    ASSERT_TRUE(rt.loadScene("Menu"));
    frames(2);
    tap("btn_start");
    tap("Team5");
    tap("btn_play");
    expectEveryLabelFits("Menu " + where);
    ASSERT_TRUE(rt.loadScene("Game"));
    frames(2);
    expectEveryLabelFits("Game " + where);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Combine(::testing::Values("English", "Turkish", "Japanese"), ::testing::Bool()));
