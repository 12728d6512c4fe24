#include <gtest/gtest.h>

#include "content/menu/OneTextSize.h"
#include "platform/ui/Label.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

// Two fixtures in equal boxes: while one is too long for its box, both take the size it shrinks to;
// once it is short again, both are back at the full size.
TEST(OneTextSizeTest, EveryLabelTakesTheSmallestFittedSize) {
    vx::test::UiTestScene s;
    s.rt.beginBuild();
    vx::Label* rows[2];
    for (int i = 0; i < 2; ++i) {
        rows[i] = &vx::UiFactory::label(s.root(), "Row", i == 0 ? "Poland  4-4  Ireland" : "", 26.0f);
        rows[i]->place(vx::Anchor::Center, {0.0f, i * 60.0f}, {270.0f, 40.0f});
        rows[i]->setShrinkToFit(true);
    }
    auto& one = s.canvas->gameObject().addComponent<content::OneTextSize>();
    one.labels = {rows[0], rows[1]};
    s.rt.endBuild();

    struct Case {
        const char* second;
        bool shrunk;
    };
    for (const Case& c : {Case{"Romania  4-3  Czech Republic", true}, Case{"Italy  1-0  Spain", false}}) {
        rows[1]->setText(c.second);
        for (int i = 0; i < 3; ++i) s.frame();
        const float first = rows[0]->textLayout().fontSize(), second = rows[1]->textLayout().fontSize();
        EXPECT_FLOAT_EQ(first, second) << c.second;
        EXPECT_EQ(first < 26.0f, c.shrunk) << c.second;
        EXPECT_LE(rows[1]->textLayout().size().x, 270.01f) << c.second;
    }
}

}  // namespace
