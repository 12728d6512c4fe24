#include "content/art/DuelArt.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Flags.h"
#include "content/art/Shape.h"
#include "content/art/StadiumTextures.h"
#include "platform/render/ArtCache.h"
#include "platform/render/PowerOfTwo.h"
#include "platform/ui/SpriteAtlas.h"
#include "tournament/Constants.h"

namespace vx::art {
namespace {

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kPatch{38, 42, 52};
constexpr Rgba kOutline{20, 24, 32, 230};
constexpr Rgba kPath{255, 196, 40};
constexpr Rgba kSkin{255, 222, 190};

// Five-sided patch centred on (cx, cy), one tip pointing along angleDeg (90 = down).
Shape pentagon(float cx, float cy, float r, float angleDeg) {
    std::vector<Point> p;
    for (int i = 0; i < 5; ++i) {
        const float a = (angleDeg + 72.0f * i) * 3.14159265f / 180.0f;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Shape::polygon(p);
}

// A ball of radius r at (cx, cy): a dark rim, white panels, a centre patch and five cut at the rim.
void ball(Canvas& c, float cx, float cy, float r) {
    c.fill(Shape::circle(cx, cy, r), kOutline);
    const Shape inside = Shape::circle(cx, cy, r * 0.9f);
    c.fill(inside, kWhite);
    c.fill(pentagon(cx, cy, r * 0.34f, -90.0f), kPatch);
    for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 36.0f + 72.0f * i) * 3.14159265f / 180.0f;
        c.fill(
            pentagon(cx + r * 0.86f * std::cos(a), cy + r * 0.86f * std::sin(a), r * 0.3f, -90.0f + 36.0f + 72.0f * i)
                .intersect(inside),
            kPatch);
    }
}

Point bezier(Point a, Point b, Point c, float t) {
    const float u = 1.0f - t;
    return {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

// A filled triangle pointing from `from` to `tip`.
Shape arrowHead(Point from, Point tip, float halfWidth) {
    const float dx = tip.x - from.x, dy = tip.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * halfWidth, ny = dx / len * halfWidth;
    return Shape::polygon({{tip.x, tip.y}, {from.x + nx, from.y + ny}, {from.x - nx, from.y - ny}});
}

// A pointing hand with its fingertip at (x, y), index finger up.
void hand(Canvas& c, float x, float y) {
    const auto shape = [x, y](float grow) {
        return Shape::capsule({x, y}, {x, y + 1.1f}, 0.2f + grow)
            .plus(Shape::capsule({x + 0.05f, y + 1.3f}, {x + 0.55f, y + 1.3f}, 0.45f + grow))
            .plus(Shape::capsule({x + 0.4f, y + 0.95f}, {x + 0.75f, y + 1.0f}, 0.2f + grow))
            .plus(Shape::capsule({x - 0.25f, y + 1.55f}, {x - 0.5f, y + 1.1f}, 0.17f + grow))
            .plus(Shape::capsule({x + 0.2f, y + 1.7f}, {x + 0.35f, y + 2.4f}, 0.38f + grow));
    };
    c.fill(shape(0.07f), kOutline);
    c.fill(shape(0.0f), kSkin);
    c.fill(Shape::capsule({x - 0.08f, y + 0.05f}, {x + 0.08f, y + 0.05f}, 0.07f), {240, 190, 170});  // the nail
}

}  // namespace

Image makeTurnBall(int diameter) {
    Canvas c(diameter, diameter, 2.0f, 2.0f);
    ball(c, 1.0f, 1.0f, 0.98f);
    return c.resolve();
}

Image makeTutorialArt(int width, int height) {
    // 16 x 12 units: the goal at the top, the ball and the hand near the bottom centre.
    Canvas c(width, height, 16.0f, 12.0f);
    const Rgba frame{255, 255, 255, 235};
    const Rgba net{255, 255, 255, 70};
    for (float x = 4.6f; x < 11.5f; x += 0.6f) c.fill(Shape::rect(x, 0.75f, x + 0.05f, 3.2f), net);
    for (float y = 1.2f; y < 3.2f; y += 0.6f) c.fill(Shape::rect(4.2f, y, 11.8f, y + 0.05f), net);
    c.fill(Shape::capsule({4.0f, 3.3f}, {4.0f, 0.6f}, 0.13f), frame);
    c.fill(Shape::capsule({12.0f, 3.3f}, {12.0f, 0.6f}, 0.13f), frame);
    c.fill(Shape::capsule({4.0f, 0.6f}, {12.0f, 0.6f}, 0.13f), frame);

    // The swipe: straight up from the ball into the goal mouth, in white; the kick comes when the
    // finger reaches the goal, so the arrow must not stop on the grass.
    const Rgba swipe{255, 255, 255, 200};
    c.fill(Shape::capsule({8.0f, 7.3f}, {8.0f, 2.9f}, 0.16f), swipe);
    c.fill(arrowHead({8.0f, 3.1f}, {8.0f, 2.1f}, 0.5f), swipe);
    // Then the drag sideways at the top of the swipe bends the ball.
    c.fill(Shape::capsule({8.5f, 2.4f}, {10.0f, 2.4f}, 0.13f), kPath);
    c.fill(arrowHead({9.9f, 2.4f}, {10.8f, 2.4f}, 0.42f), kPath);

    // The ball's path, dashed, curling from the left into the top right corner.
    const Point a{8.0f, 7.8f}, ctrl{5.2f, 3.6f}, end{10.9f, 1.3f};
    constexpr int kDashes = 11;
    for (int i = 0; i < kDashes; ++i) {
        const float t0 = (i + 0.15f) / kDashes, t1 = (i + 0.65f) / kDashes;
        c.fill(Shape::capsule(bezier(a, ctrl, end, t0), bezier(a, ctrl, end, t1), 0.12f), kPath);
    }
    c.fill(arrowHead(bezier(a, ctrl, end, 0.93f), {end.x + 0.25f, end.y - 0.12f}, 0.4f), kPath);

    ball(c, 8.0f, 8.4f, 0.75f);
    hand(c, 8.55f, 8.65f);
    return c.resolve();
}

Image makeSwipeCueArt(int width, int height) {
    // 4 x 6 units, the tip at the top.
    Canvas c(width, height, 4.0f, 6.0f);
    const auto arrow = [&](float grow, Rgba colour) {
        c.fill(Shape::capsule({2.0f, 5.5f}, {2.0f, 2.4f}, 0.45f + grow), colour);
        c.fill(arrowHead({2.0f, 2.9f - grow}, {2.0f, 0.3f - grow}, 1.5f + grow), colour);
    };
    arrow(0.18f, kOutline);
    arrow(0.0f, kPath);
    return c.resolve();
}

namespace {

constexpr int kTurnBall = 64, kTutorialWidth = 800, kTutorialHeight = 600, kCueWidth = 80, kCueHeight = 120;

struct DuelPicture {
    const char* name;
    Image (*make)();
};

// The ball's texture first: the slowest to draw, and on the screen from the duel's first frame.
constexpr DuelPicture kDuelPictures[] = {
    {"Ball", makeBallTexture},
    {"Grass", makeGrassTexture},
    {"Crowd", makeCrowdTexture},
    {"Sky", makeSkyTexture},
    {"Boards", makeBoardTexture},
    {"Net", makeNetTexture},
    {"duel_ball", [] { return makeTurnBall(kTurnBall); }},  // the sprites padded as addDuelSprites() shows them
    {"Goal Icon", makeGoalIconRing},
    {"Goal Icon Normal", makeGoalIconBall},
    {"Goal Icon Critical", makeGoalIconStar},
    {"duel_tutorial", [] { return padToPowerOfTwo(makeTutorialArt(kTutorialWidth, kTutorialHeight)); }},
    {"duel_swipe_cue", [] { return padToPowerOfTwo(makeSwipeCueArt(kCueWidth, kCueHeight)); }},
};

}  // namespace

void prefetchDuelArt(bool tutorial) {
    for (const DuelPicture& p : kDuelPictures)
        if (tutorial || std::string_view(p.name) != "duel_tutorial") ArtCache::prefetch(p.name, p.make);
}

std::function<Image()> duelTexture(std::string_view name) {
    for (const DuelPicture& p : kDuelPictures)
        if (name == p.name) return [&p] { return ArtCache::take(p.name, p.make); };
    throw std::invalid_argument("not a duel picture: " + std::string(name));
}

namespace {

// The duel scene's own textures and whether they tile, as its builders use them.
constexpr struct {
    const char* name;
    bool repeat;
} kSceneTextures[] = {
    {"Ball", false},      {"Grass", true},      {"Crowd", true},
    {"Sky", false},       {"Boards", true},     {"Net", true},
    {"Goal Icon", false}, {"Goal Icon Normal", false}, {"Goal Icon Critical", false},
};

std::vector<TexturePtr>& texturesAhead() {
    static std::vector<TexturePtr> ahead;
    return ahead;
}

TexturePtr newDuelTexture(std::string_view name, bool repeat) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->make = duelTexture(name);
    t->dropPixelsAfterUpload = ArtCache::isOpen();  // read back from the cache if need be
    t->repeat = repeat;
    return t;
}

}  // namespace

TexturePtr duelTextureOf(std::string_view name, bool repeat) {
    std::vector<TexturePtr>& ahead = texturesAhead();
    for (auto it = ahead.begin(); it != ahead.end(); ++it) {
        if ((*it)->name != name || (*it)->repeat != repeat) continue;
        TexturePtr t = std::move(*it);
        ahead.erase(it);
        return t;
    }
    return newDuelTexture(name, repeat);
}

const std::vector<TexturePtr>& makeDuelTexturesAhead() {
    std::vector<TexturePtr>& ahead = texturesAhead();
    if (ahead.empty())
        for (const auto& t : kSceneTextures) ahead.push_back(newDuelTexture(t.name, t.repeat));
    return ahead;
}

void addDuelSprites(SpriteAtlas& atlas) {
    // Made when first shown (never, headless); the atlas keeps them for the rest of the run. Each
    // sits in the corner of a texture with power-of-two sides, as the menu's do: the software GL
    // driver builds fewer shaders that way.
    const auto sprite = [&atlas](const char* name, int width, int height) {
        if (atlas.contains(name)) return;
        auto texture = std::make_shared<Texture>();
        texture->name = name;
        texture->repeat = false;
        texture->image.width = nextPowerOfTwo(width);
        texture->image.height = nextPowerOfTwo(height);
        texture->make = duelTexture(name);
        texture->dropPixelsAfterUpload = ArtCache::isOpen();
        atlas.add(name, std::move(texture),
                  Rect{{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}});
    };
    sprite("duel_ball", kTurnBall, kTurnBall);
    sprite("duel_tutorial", kTutorialWidth, kTutorialHeight);
    sprite("duel_swipe_cue", kCueWidth, kCueHeight);
    for (int i = 0; i < Constants::TEAM_COUNT; ++i)
        if (!atlas.contains(flagSpriteName(i)))
            atlas.add(flagSpriteName(i), kFlagWidth, kFlagHeight, [i] {
                static std::vector<Image> flags(Constants::TEAM_COUNT);
                Image& flag = flags[static_cast<std::size_t>(i)];
                if (flag.empty()) flag = makeFlag(i);
                return flag;
            });
}

}  // namespace vx::art
