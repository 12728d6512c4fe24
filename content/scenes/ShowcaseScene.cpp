/*
 * Builds a self-running display of a free kick: stadium, goal, posed players, ball, camera, two
 * particle effects and a 2D layer on top. ShowcaseDirector gets the ball, its shadow and trail,
 * the camera and the effects, and repeats the kick with them. The players stand still, and the
 * score and the power bar show fixed values that do not follow the kick. Kits and shirt numbers
 * pass through a Wardrobe, so figures dressed alike share textures.
 */
#include "content/scenes/ShowcaseScene.h"

#include <map>
#include <memory>
#include <string>

#include "content/art/Flags.h"
#include "content/art/Kits.h"
#include "content/art/ShirtNumbers.h"
#include "content/props/Ball.h"
#include "content/props/Figure.h"
#include "content/props/Goal.h"
#include "content/props/Stadium.h"
#include "content/scenes/ShowcaseDirector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFactory.h"
#include "tournament/Constants.h"

namespace content {

namespace {

using vx::Vec2;
using vx::Vec3;
using vx::Vec4;

constexpr int kPoland = 12, kSpain = 18;  // team indices of the table of teams

vx::TexturePtr texture(const std::string& name, vx::Image image) {
    auto t = std::make_shared<vx::Texture>();
    t->name = name;
    t->image = std::move(image);
    // A kit, or a number, covers its surface once, so the image is not tiled.
    t->repeat = false;
    return t;
}

// Kits and numbers are shared by every figure that wears them.
class Wardrobe {
public:
    vx::TexturePtr kit(const std::string& name) {
        // operator[] inserts an empty pointer for a new name, so the image is drawn on the first
        // request and later ones return the same texture.
        auto& t = _kits[name];
        if (!t) t = texture("Kit " + name, vx::art::makeKit(name));
        return t;
    }
    vx::TexturePtr number(int n) {
        auto& t = _numbers[n];
        if (!t) t = texture("Number " + std::to_string(n), vx::art::makeShirtNumber(n));
        return t;
    }

private:
    std::map<std::string, vx::TexturePtr> _kits;
    std::map<int, vx::TexturePtr> _numbers;
};

// Stands one figure on the pitch with the same number on chest and back. Yaw is in degrees: near 0
// the figure looks toward the goal (+z), at 180 toward the ball and the camera.
void figure(Wardrobe& w, const char* name, const std::string& kit, int number, Vec3 at, float yaw, Vec4 skin,
            Vec4 hair) {
    FigureLook look;
    look.kit = w.kit(kit);
    look.backNumber = w.number(number);
    look.frontNumber = w.number(number);
    look.skin = skin;
    look.hair = hair;
    const FigureParts parts = buildFigure(name, look);
    parts.root->transform().setPosition(at);
    parts.root->transform().setEulerAngles({0.0f, yaw, 0.0f});
}

void players() {
    // Needed only while the figures are dressed: textures are shared pointers, so one that a
    // figure holds on to outlives the wardrobe.
    Wardrobe w;
    const Vec4 light{0.93f, 0.76f, 0.62f, 1}, tan{0.80f, 0.60f, 0.44f, 1}, dark{0.45f, 0.30f, 0.20f, 1};
    const Vec4 brown{0.22f, 0.14f, 0.08f, 1}, black{0.06f, 0.05f, 0.05f, 1}, blond{0.80f, 0.64f, 0.32f, 1};
    const std::string home = Constants::uniforms[kPoland], away = Constants::uniforms[kSpain];
    // The wall, 11 m out on the line to the near post, facing the ball.
    const int wallNumbers[] = {4, 6, 15, 8};
    const Vec4 wallSkin[] = {tan, light, dark, tan};
    const Vec4 wallHair[] = {black, brown, black, brown};
    // The men stand half a metre apart at x = 1.5, 2.0, 2.5 and 3.0. The ball rests at z = -20, so
    // z = -9 gives the 11 m. The three arrays above need one entry for each man.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Wall " + std::to_string(i + 1);
        figure(w, name.c_str(), away, wallNumbers[i], {1.5f + 0.5f * i, 0.0f, -9.0f}, 180.0f, wallSkin[i], wallHair[i]);
    }
    figure(w, "Defender", away, 3, {-3.7f, 0.0f, -10.4f}, 160.0f, light, black);
    // Our strikers waiting for a rebound, their backs and numbers to the camera.
    figure(w, "Striker", home, 9, {-3.1f, 0.0f, -11.6f}, 8.0f, light, blond);
    figure(w, "Winger", home, 7, {-0.9f, 0.0f, -8.2f}, -10.0f, tan, brown);
    figure(w, "Keeper", "Netherlands", 1, {-0.4f, 0.0f, -0.6f}, 180.0f, light, brown);
}

// Only places the system; the caller fills in its settings.
vx::ParticleSystem& effect(const char* name, const Vec3& at) {
    vx::GameObject& go = vx::GameObject::create(name);
    go.transform().setPosition(at);
    return go.addComponent<vx::ParticleSystem>();
}

// ---- the 2D layer ----

vx::Label& text(vx::Transform& parent, const char* name, const std::string& s, float size, vx::Anchor anchor, Vec2 at,
                Vec2 box, bool bold = false) {
    vx::Label& l = vx::UiFactory::label(parent, name, s, size);
    l.place(anchor, at, box);
    if (bold) l.setStyle(vx::FontStyle::Bold);
    l.setShadow({0, 0, 0, 0.45f});
    return l;
}

void widgets() {
    vx::SpriteAtlas& atlas = vx::Runtime::current().system<vx::SpriteAtlas>();
    // The flag sprites below are found by name, so they are registered first. The check leaves
    // flags already in the atlas alone and saves drawing them again.
    for (int i = 0; i < Constants::TEAM_COUNT; ++i)
        if (!atlas.contains(vx::art::flagSpriteName(i))) atlas.add(vx::art::flagSpriteName(i), vx::art::makeFlag(i));

    vx::Canvas& canvas = vx::UiFactory::canvas("Showcase UI");
    vx::Transform& root = canvas.transform();

    vx::Sprite& title = vx::UiFactory::panel(root, "Title");
    title.place(vx::Anchor::TopLeft, {20, -20}, {300, 92});
    text(title.transform(), "Name", "VALDORIX", 44, vx::Anchor::Top, {0, -8}, {280, 50}, true)
        .setColor(vx::UiFactory::kAccentColor);
    text(title.transform(), "Tagline", "Free-kick duel", 22, vx::Anchor::Bottom, {0, 10}, {280, 28});

    vx::Sprite& score = vx::UiFactory::panel(root, "Score");
    score.place(vx::Anchor::TopRight, {-20, -20}, {360, 64});
    const auto flag = [](vx::Transform& parent, const char* name, int team, vx::Anchor anchor, Vec2 at, Vec2 size) {
        vx::Sprite& s = vx::UiFactory::sprite(parent, name, vx::art::flagSpriteName(team));
        s.place(anchor, at, size);
        return &s;
    };
    flag(score.transform(), "Home Flag", kPoland, vx::Anchor::Left, {14, 0}, {54, 36});
    text(score.transform(), "Result", "POL 2 : 1 ESP", 27, vx::Anchor::Center, {0, 0}, {220, 40}, true);
    flag(score.transform(), "Away Flag", kSpain, vx::Anchor::Right, {-14, 0}, {54, 36});

    // Every team of the tournament, as on the team chooser.
    vx::Sprite& strip = vx::UiFactory::panel(root, "Flags");
    constexpr int shown = 12;
    constexpr float cell = 54.0f;
    // 12 cells of 54 and a margin of 8 at each end make 664. A 48 wide flag sits 3 into its cell,
    // so the first starts at 11 and the last ends at 653, which leaves 11 on both sides.
    strip.place(vx::Anchor::Bottom, {0, 16}, {shown * cell + 16, 52});
    for (int i = 0; i < shown; ++i) {
        // Runs over 0, 2, 4 up to 22, so the team table must reach at least index 22 for this
        // number of flags.
        const int team = i * 2;  // every other team, so all groups show
        const std::string name = "Flag " + Constants::uniforms[team];
        flag(strip.transform(), name.c_str(), team, vx::Anchor::Left, {8 + cell * i + 3, 0}, {48, 32});
    }

    vx::Button& shoot = vx::UiFactory::button(root, "Shoot", "SHOOT");
    shoot.widget()->place(vx::Anchor::BottomRight, {-24, 84}, {180, 64});

    vx::Widget& power = vx::UiFactory::container(root, "Power");
    power.place(vx::Anchor::BottomLeft, {24, 84}, {240, 64});
    text(power.transform(), "Caption", "POWER", 22, vx::Anchor::TopLeft, {0, 0}, {240, 26}, true);
    vx::ProgressBar& bar = vx::UiFactory::progressBar(power.transform(), "Bar");
    bar.widget()->place(vx::Anchor::BottomLeft, {0, 6}, {240, 24});
    // A fixed reading for the picture, 70% of the bar.
    bar.setValue(0.7f);
}

}  // namespace

void buildShowcaseScene() {
    buildStadium();
    const GoalParts goal = buildGoal();
    goal.goalIcon->setActive(false);  // shown only after a goal

    const BallParts ball = buildBall();
    ball.body->setKinematic(true);  // the director flies it along its curve

    vx::GameObject& cameraObject = vx::GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    // 5.5 m behind the ball's resting place at z = -20 and a little above it, looking at the
    // middle of the goal. The field of view is not set here, as the director sets it on every
    // update to suit the screen's shape.
    cameraObject.transform().setPosition({0.0f, 1.9f, -25.5f});
    cameraObject.transform().lookAt({0.0f, 1.1f, 0.0f});
    auto& camera = cameraObject.addComponent<vx::Camera>();
    camera.setClipPlanes(0.1f, 600.0f);

    players();

    // The position is a placeholder: the director moves the puff to just under the ball's spot
    // before each play.
    vx::ParticleSystem& puff = effect("Kick Puff", Vec3(0.0f));
    vx::ParticleSettings& p = puff.settings();
    // Without this the puff could go off when the scene opens; the director plays it at the kick.
    // The same holds for the confetti.
    p.playOnAwake = false;
    p.bursts = {{0.0f, 24}};
    p.lifetime = {0.35f, 0.7f};
    p.speed = {0.6f, 1.8f};
    p.size = {0.05f, 0.12f};
    p.coneAngle = 60.0f;
    p.gravity = 0.6f;
    p.colorA = {0.55f, 0.80f, 0.40f, 0.9f};
    p.colorB = {0.92f, 0.96f, 0.85f, 0.8f};

    // Unlike the puff it is never moved, so it has to sit by the director's _target of (2.9, 2.0,
    // 0.6), where the ball enters the net.
    vx::ParticleSystem& confetti = effect("Confetti", {2.4f, 1.8f, 1.0f});
    vx::ParticleSettings& c = confetti.settings();
    c.playOnAwake = false;
    c.bursts = {{0.0f, 160}};
    c.lifetime = {1.4f, 2.2f};
    c.speed = {3.0f, 7.0f};
    c.size = {0.07f, 0.13f};
    c.coneAngle = 70.0f;
    c.gravity = 0.35f;
    c.drag = 1.2f;
    c.endAlpha = 0.2f;
    c.colorA = {1.0f, 0.80f, 0.15f, 1.0f};
    c.colorB = {1.0f, 1.0f, 1.0f, 1.0f};
    // One burst of 160 fits under the cap. Bursts come 4.6 s apart with the director's default
    // times (1.3 + 1.1 + 2.2) and a piece lives 2.2 s at most, so two bursts do not add up.
    c.maxParticles = 200;
    confetti.setMaterial(vx::Material::create("Unlit/Transparent"));  // plain squares of paper

    auto& director = vx::GameObject::create("Showcase Director").addComponent<ShowcaseDirector>();
    // The director tests only the camera for null. The ball, shadow, trail and both effects are
    // used unchecked from its start and update, so all of them must be set here, before it first
    // runs.
    director._camera = &camera;
    director._ball = ball.ball;
    director._ballShadow = ball.shadow;
    director._trail = ball.trail;
    director._kickPuff = &puff;
    director._confetti = &confetti;

    widgets();
}

}  // namespace content
