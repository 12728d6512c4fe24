/*
 * Builds the logo scene and the loading scene in code and hands their parts to the components that
 * run them. Both start from screen(), which registers the logo art and stretches the backdrop over
 * a new canvas. The logo scene gives its panel animator, tagline and spinner to
 * ZoltLoadingManager; the loading scene gives five sliders to ProgressManager and adds
 * LoadingScript. prefetchLogoArt asks the art cache for the same images under the same keys that
 * registration uses, so it is of use only before a scene needs them.
 */
#include "content/scenes/LogoScene.h"

#include <cmath>

#include "content/art/LogoArt.h"
#include "content/menu/MenuSprites.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AlphaController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiAnimator.h"
#include "platform/ui/UiFactory.h"
#include "shell/LoadingScript.h"
#include "shell/ProgressManager.h"
#include "shell/ZoltLoadingManager.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {

constexpr const char* kEmblem = "logo_emblem";
constexpr const char* kBackdrop = "logo_backdrop";

constexpr int kEmblemSize = 512;  // pixels a side, a power of two as every sprite's
// Takes no arguments, so the prefetch and the atlas entry can share it and always ask for the same
// size.
vx::Image emblem() { return vx::art::makeLogoEmblem(kEmblemSize); }

// Both scenes come through here; the contains checks keep a second call from adding a sprite
// twice.
void registerLogoArt() {
    vx::SpriteAtlas& atlas = vx::Runtime::current().system<vx::SpriteAtlas>();
    // The emblem is taken when it is first drawn: its canvas alone is 16 MB, which a headless run,
    // drawing nothing, has no need of.
    if (!atlas.contains(kEmblem))
        atlas.add(kEmblem, kEmblemSize, kEmblemSize, [] { return vx::ArtCache::take(kEmblem, emblem); })
            .texture->dropPixelsAfterUpload = vx::ArtCache::isOpen();
    if (!atlas.contains(kBackdrop)) addCachedSprite(atlas, kBackdrop, kBackdrop, vx::art::makeLogoBackdrop);
}

vx::Transform& screen(const char* canvasName) {
    // Has to come first, because the backdrop sprite below is looked up by its atlas name.
    registerLogoArt();
    vx::Canvas& canvas = vx::UiFactory::canvas(canvasName);
    vx::Sprite& back = vx::UiFactory::sprite(canvas.transform(), "Backdrop", kBackdrop);
    back.stretch();
    return canvas.transform();
}

vx::Label& title(vx::Transform& parent, const char* name, const std::string& text, float size, vx::Vec2 at, vx::Vec2 box) {
    vx::Label& l = vx::UiFactory::label(parent, name, text, size);
    l.place(vx::Anchor::Center, at, box);
    l.setStyle(vx::FontStyle::Bold);
    l.setShadow({0, 0, 0, 0.5f}, {3, -3});
    return l;
}

// A ring of dots whose brightness runs round, turned by a tween that never ends.
vx::GameObject& spinner(vx::Transform& parent, vx::Vec2 at) {
    vx::Widget& ring = vx::UiFactory::container(parent, "Loading Indicator");
    ring.place(vx::Anchor::Center, at, {64, 64});
    for (int i = 0; i < 8; ++i) {
        vx::Sprite& dot = vx::UiFactory::sprite(ring.transform(), "Dot", "ui_circle");
        // The step is an eighth of a turn in radians: dot 2 gets about 1.571 and sits at (0, 26).
        // Radius 26 plus half a dot, 6, just fills the 64-unit box.
        const float a = static_cast<float>(i) * 0.785398f;
        dot.place(vx::Anchor::Center, {26.0f * std::cos(a), 26.0f * std::sin(a)}, {12, 12});
        // Alpha climbs from 0.25 at dot 0 to 1 at dot 7, with dot 3 at about 0.57, which gives the
        // ring a bright head and a fading tail.
        dot.setColor({1.0f, 0.8f, 0.2f, 0.25f + 0.75f * static_cast<float>(i) / 7.0f});
    }
    vx::Transform* t = &ring.transform();
    // -360 degrees looks the same as 0, so the loop restarts without a jump, and linear easing
    // keeps the speed even across the seam. The link ties the endless tween to the ring whose
    // transform it writes.
    vx::Tweens::value(0.0f, -360.0f, 1.0f,
                      [t](float deg) {
                          t->setLocalEulerAngles({0, 0, deg});
                      })
        .setEase(vx::Ease::Linear)
        .setLoops(-1)
        .linkTo(ring.gameObject());
    return ring.gameObject();
}

// The panel grows in with a little overshoot and fades up; it closes by swelling as it dims, and
// stays faintly behind the loading indicator while the menu loads.
void logoStates(vx::UiAnimator& animator, vx::AlphaController& alpha) {
    vx::AlphaController* a = &alpha;
    animator.addState("Panel Open", [a](vx::GameObject& panel) {
        // The scale tween below is given only its end value, so the small starting scale must be
        // set before it.
        panel.transform().setLocalScale(vx::Vec3(0.7f));
        a->alpha = 0.0f;
        vx::Tweens::scale(panel.transform(), vx::Vec3(1.0f), 0.9f).setEase(vx::Ease::OutBack);
        vx::Tweens::value(0.0f, 1.0f, 0.6f, [a](float v) { a->alpha = v; }).linkTo(*a);
    });
    animator.addState("Panel Close", [a](vx::GameObject& panel) {
        vx::Tweens::scale(panel.transform(), vx::Vec3(1.08f), 0.2f).setEase(vx::Ease::InQuad);
        // Starts from the alpha the panel has at that moment, 1 after a finished fade-in, and ends
        // at 0.3 together with the swelling.
        vx::Tweens::value(a->alpha, 0.3f, 0.2f, [a](float v) { a->alpha = v; }).linkTo(*a);
    });
}

}  // namespace

// Keys and drawing functions must stay the same as in registerLogoArt, or the work done ahead
// would not be the art taken later.
void prefetchLogoArt() {
    vx::ArtCache::prefetch(kEmblem, emblem);
    vx::ArtCache::prefetch(kBackdrop, vx::art::makeLogoBackdrop);
}

void buildLogoScene() {
    vx::Transform& root = screen("Logo Canvas");
    vx::Widget& panel = vx::UiFactory::container(root, "Logo Panel");
    panel.place(vx::Anchor::Center, {0, 40}, {560, 460});
    auto& alpha = panel.gameObject().addComponent<vx::AlphaController>();
    auto& animator = panel.gameObject().addComponent<vx::UiAnimator>();
    logoStates(animator, alpha);

    vx::Sprite& emblem = vx::UiFactory::sprite(panel.transform(), "Emblem", kEmblem);
    emblem.place(vx::Anchor::Top, {0, 0}, {280, 280});
    title(panel.transform(), "Name", "VALDORIX", 96, {0, -110}, {560, 110}).setColor(vx::UiFactory::kAccentColor);

    // A child of the root, so the panel's scaling leaves it alone. The panel's bottom edge is at
    // 40 - 230 = -190 and this label's top at -230 + 22 = -208, which keeps them apart.
    vx::Label& tagline = title(root, "Tagline", GameTexts::get("logo.tagline"), 30, {0, -230}, {700, 44});
    tagline.setColor({0.85f, 0.9f, 1.0f, 1.0f});
    tagline.gameObject().setActive(false);
    vx::GameObject& loading = spinner(root, {0, -300});
    loading.setActive(false);

    // Made last, when the animator, tagline and spinner it points to all exist; the last two are
    // handed over inactive.
    auto& manager = vx::GameObject::create("Zolt Loading Manager").addComponent<ZoltLoadingManager>();
    manager.logoAnimator = &animator;
    manager.textObject = &tagline.gameObject();
    manager.loadingAnim = &loading;
}

void buildLoadingScene() {
    installMenuSprites();  // the title and "loading" artwork in each language
    vx::Transform& root = screen("Loading Canvas");
    vx::Sprite& art = vx::UiFactory::sprite(root, "title", "menu_English");
    art.place(vx::Anchor::Center, {0, 120}, {720, 300});
    art.setPreserveAspect(true);
    vx::Sprite& caption = vx::UiFactory::sprite(root, "loading", "loading_English");
    caption.place(vx::Anchor::Center, {0, -90}, {360, 80});
    caption.setPreserveAspect(true);

    // Row order matters: the index picks the layout below and the ProgressManager field at the
    // end, and row 4 is the wide main bar.
    const struct {
        const char* name;
        vx::Vec4 colour;
    } bars[] = {{"greenBar", {0.2f, 0.75f, 0.3f, 1}},
                {"yellowBar", {0.98f, 0.85f, 0.2f, 1}},
                {"redBar", {0.9f, 0.25f, 0.2f, 1}},
                {"orangeBar", {0.98f, 0.55f, 0.15f, 1}},
                {"loadingBar", {1.0f, 1.0f, 1.0f, 1}}};
    vx::GameObject* made[5];
    for (int i = 0; i < 5; ++i) {
        vx::Slider& s = vx::UiFactory::slider(root, bars[i].name);
        const bool main = i == 4;
        // The four small bars stand at x = -270, -90, 90 and 270, each 150 wide with gaps of 30.
        // The main bar is centred beneath them, 720 wide.
        s.widget()->place(vx::Anchor::Bottom,
                          {main ? 0.0f : -270.0f + 180.0f * static_cast<float>(i), main ? 60.0f : 130.0f},
                          {main ? 720.0f : 150.0f, main ? 22.0f : 14.0f});
        s.setValue(0.0f);
        // Fill and handle are both checked for null before use, so a slider lacking either is
        // still laid out.
        if (vx::Widget* fill = s.fill()) fill->setColor(bars[i].colour);
        if (vx::Widget* knob = s.handle()) knob->gameObject().setActive(false);  // bars, not controls
        made[i] = &s.gameObject();
    }
    auto& progress = vx::GameObject::create("Progress Manager").addComponent<ProgressManager>();
    progress.greenBar = made[0];
    progress.yellowBar = made[1];
    progress.redBar = made[2];
    progress.orangeBar = made[3];
    progress.loadingBar = made[4];
    vx::GameObject::create("Loading Script").addComponent<LoadingScript>();
}

}  // namespace content
