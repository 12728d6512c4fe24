/*
 * Opens the ad card on a landscape and an upright screen and compares the laid-out rectangles of
 * card and labels. Each size gets its own scene, so the lookups by name find the card of that
 * size.
 */
#include <gtest/gtest.h>

#include "platform/ads/LocalAdCard.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

// The card's texts stay inside the card and the card inside the screen, landscape and upright,
// with the longest of the game's headings (Turkish).
TEST(LocalAdCardTest, TextsStayOnTheCardOnBothOrientations) {
    HouseAd ad;
    ad.heading = "KUPA SENİ BEKLİYOR";
    ad.text =
        "24 ülkeden birini seç; gruplardan, eleme turlarından ve finalden geçir. Her maç bir serbest vuruş "
        "düellosu.";
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        test::UiTestScene s(w, h);
        LocalAdCard::open("AdMob", ad, nullptr, nullptr);
        // The rectangles are read only after a frame and a layout pass, since they depend on the
        // finished layout.
        s.frame();
        s.ui().layout();
        const Rect card = GameObject::find("Card")->getComponent<Widget>()->screenRect();
        EXPECT_TRUE(card.min.x >= 0 && card.max.x <= w && card.min.y >= 0 && card.max.y <= h) << w << "x" << h;
        for (const char* name : {"Label - Network", "Label - Heading", "Label - Text"}) {
            Label& l = *GameObject::find(name)->getComponent<Label>();
            const Rect box = l.screenRect();
            EXPECT_TRUE(box.min.x >= card.min.x && box.max.x <= card.max.x) << name << " " << w << "x" << h;
            // The label's box can fit while its text runs out of it, so the measured text is
            // compared too, against the label's own rect rather than its screen rect. Half a unit
            // is allowed for rounding.
            const Vec2 text = l.textLayout().size();
            EXPECT_LE(text.x, l.rect().size().x + 0.5f) << name << " " << w << "x" << h;
            EXPECT_LE(text.y, l.rect().size().y + 0.5f) << name << " " << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace vx
