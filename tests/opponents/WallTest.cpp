/*
 * Tests the free-kick wall on a small scene of two goal posts and seven figures, built anew for
 * each test. A test switches the wall on, places it for a ball position and compares the count,
 * spacing and visibility of the figures with values worked out from the ball-to-post line. Placing
 * moves figures from the pool _bodiesEditor to the standing list _bodies, so the fixture keeps its
 * own list of all seven. The kit tests register textures named after their paths and read those
 * names back from the materials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

using vx::Vec3;

namespace {

constexpr float kPostX = 3.66f;

class WallTest : public ::testing::Test {
protected:
    // Posts, figures and renderers are handed to the wall before endBuild, so its start-up finds
    // them in place; the first test expects every figure hidden with no further call. Each shirt
    // gets its own three materials, of which 0 and 1 carry the numbers and 2 the kit.
    void SetUp() override {
        vx::Random::seed(8);
        rt.beginBuild();
        left = &vx::GameObject::create("Pole Left");
        left->transform().setPosition({-kPostX, 1.22f, 0.0f});
        right = &vx::GameObject::create("Pole Right");
        right->transform().setPosition({kPostX, 1.22f, 0.0f});
        wall = &vx::GameObject::create("Wall").addComponent<Wall>();
        wall->_poleLeft = &left->transform();
        wall->_poleRight = &right->transform();
        for (int i = 0; i < 7; ++i) {
            vx::GameObject& figure = vx::GameObject::create("Wall Player " + std::to_string(i));
            figure.setTag("Wall");
            auto& shirt = figure.addComponent<vx::MeshRenderer>();
            shirt.setMaterials({vx::Material::create(), vx::Material::create(), vx::Material::create()});
            wall->_bodiesEditor.push_back(&figure);
            wall->_renderers.push_back(&shirt);
            figures.push_back(&figure);
        }
        rt.endBuild();
    }

    int shown() const {
        return static_cast<int>(std::count_if(figures.begin(), figures.end(), [](auto* f) { return f->activeSelf(); }));
    }
    std::vector<float> lineX() const {
        std::vector<float> xs;
        for (auto* f : wall->_bodies) xs.push_back(f->transform().position().x);
        return xs;
    }
    // x where the line from the ball to the post meets the wall's plane.
    static float lineToPost(const Vec3& b, float postX) {
        const float t = Wall::kDistance / -b.z;
        return b.x + (postX - b.x) * t;
    }

    vx::Runtime rt;
    vx::GameObject* left = nullptr;
    vx::GameObject* right = nullptr;
    Wall* wall = nullptr;
    std::vector<vx::GameObject*> figures;
};

}  // namespace

TEST_F(WallTest, StartsSwitchedOffWithEveryFigureHidden) {
    EXPECT_EQ(Wall::share, wall);
    EXPECT_FALSE(wall->IsWall());
    EXPECT_EQ(shown(), 0);
    wall->IsWall(true);
    EXPECT_EQ(shown(), 7) << "switching on shows the pool until the wall is placed";
}

TEST_F(WallTest, AngleAndFigureCountByTheTable) {
    // The angle is atan(5 / 20) = 14.04 degrees, positive for a ball left of the centre and
    // negative for one on the right.
    EXPECT_NEAR(Wall::kickAngle({-5.0f, 0.16f, -20.0f}), 14.04f, 0.01f);
    EXPECT_NEAR(Wall::kickAngle({5.0f, 0.16f, -20.0f}), -14.04f, 0.01f);
    EXPECT_FLOAT_EQ(Wall::kickAngle({0.0f, 0.16f, -20.0f}), 0.0f);
    struct Case {
        float angle;
        int figures;
    };
    // The sign does not matter and each 10 degrees cost one figure, down to two from 40 on. A
    // boundary belongs to the smaller wall: 9.99 gives six figures, 10 gives five.
    for (const Case& c :
         {Case{0.0f, 6}, Case{9.99f, 6}, Case{10.0f, 5}, Case{-10.0f, 5}, Case{19.99f, 5}, Case{20.0f, 4},
          Case{-30.0f, 3}, Case{39.99f, 3}, Case{40.0f, 2}, Case{-40.0f, 2}, Case{75.0f, 2}})
        EXPECT_EQ(Wall::figureCount(c.angle), c.figures) << c.angle;
}

TEST_F(WallTest, CentralBallGetsSixFiguresFromTheRightPostsLineOutward) {
    wall->IsWall(true);
    wall->setWall({0.0f, 0.16f, -20.0f});
    ASSERT_EQ(wall->_bodies.size(), 6u);
    EXPECT_EQ(wall->_bodiesEditor.size(), 1u);
    EXPECT_EQ(shown(), 6);
    // The line to the right post passes the wall's plane at 3.66 * 11 / 20 = 2.013. The first
    // figure stands 0.5 inside it, at 1.513, and the others follow outward in steps of 0.5.
    const std::vector<float> want = {1.51f, 2.01f, 2.51f, 3.01f, 3.51f, 4.01f};
    const auto xs = lineX();
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(xs[i], want[i], 0.005f) << i;
        const Vec3 p = wall->_bodies[i]->transform().position();
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(p.z, -9.0f);
    }
}

TEST_F(WallTest, WallStartsOutsideTheNearPostsLineAndGrowsTowardTheMiddle) {
    wall->IsWall(true);
    struct Case {
        Vec3 ball;
        float postX, step;
    };
    // The step points from the near post toward the middle, so subtracting it puts the first
    // figure outside the line: for the ball at x = 8 that is 5.613 + 0.5 = 6.113. The angles are
    // about 21.8, 21.8, 39.5 and 23.2 degrees, which gives 4, 4, 3 and 4 figures. Placing again
    // without a reset also shows that figures of a longer wall are hidden when a shorter one
    // follows.
    for (const Case& c : {Case{{-8.0f, 0.16f, -20.0f}, -kPostX, 0.5f}, Case{{8.0f, 0.16f, -20.0f}, kPostX, -0.5f},
                          Case{{-14.0f, 0.16f, -17.0f}, -kPostX, 0.5f}, Case{{12.0f, 0.16f, -28.0f}, kPostX, -0.5f}}) {
        wall->setWall(c.ball);
        const auto xs = lineX();
        ASSERT_EQ(static_cast<int>(xs.size()), Wall::figureCount(Wall::kickAngle(c.ball))) << c.ball.x;
        EXPECT_NEAR(xs[0], lineToPost(c.ball, c.postX) - c.step, 1e-4f) << c.ball.x;
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], c.step, 1e-4f) << c.ball.x;
        EXPECT_EQ(shown(), static_cast<int>(xs.size()));
        EXPECT_FLOAT_EQ(wall->_bodies[0]->transform().position().z, c.ball.z + 11.0f);
    }
}

TEST_F(WallTest, EachPlacementDrawsTheFiguresAnew) {
    wall->IsWall(true);
    const Vec3 ball(-2.0f, 0.16f, -24.0f);
    wall->setWall(ball);
    const auto firstX = lineX();
    // A copy, because the next setWall changes the list itself.
    const auto firstFigures = wall->_bodies;
    bool redrawn = false;
    for (int i = 0; i < 5; ++i) {
        wall->setWall(ball);
        EXPECT_EQ(lineX(), firstX);
        EXPECT_EQ(wall->_bodies.size() + wall->_bodiesEditor.size(), figures.size()) << "a figure is in one list";
        // The comparison includes the order, so the same figures in other places count as a new
        // draw. A single draw may repeat by chance, so one difference in five is enough.
        redrawn = redrawn || wall->_bodies != firstFigures;
    }
    EXPECT_TRUE(redrawn);
}

TEST_F(WallTest, SwitchedOffHidesEverythingAndStaysHidden) {
    wall->IsWall(true);
    wall->setWall({3.0f, 0.16f, -22.0f});
    ASSERT_GT(shown(), 0);
    wall->IsWall(false);
    EXPECT_EQ(shown(), 0);
    wall->setWall({3.0f, 0.16f, -22.0f});
    EXPECT_EQ(shown(), 0);
    // OnToggle_Wall changes what is shown and not the stored switch, so figures can be visible
    // while IsWall() is false.
    wall->OnToggle_Wall(true);
    EXPECT_EQ(shown(), 7);
    EXPECT_FALSE(wall->IsWall()) << "the toggle leaves the switch alone";
}

namespace {

// Textures named after their path, so a test reads which resource a material got.
void addNamedTextures() {
    for (const char* prefix : {"Uniform/", "Numbers/"})
        vx::Resources::addProvider<vx::Texture>(prefix, [prefix](std::string_view rest) {
            auto t = std::make_shared<vx::Texture>();
            t->name = std::string(prefix) + std::string(rest);
            return t;
        });
}

// A material without a texture reads as an empty name, which lets a test check that a slot was
// left untouched.
std::string textureName(const vx::Renderer& r, std::size_t i) {
    const auto& t = r.materials()[i]->mainTexture();
    return t ? t->name : "";
}

}  // namespace

TEST_F(WallTest, KitGoesOnTheShirtMaterialByKitNameOrPath) {
    addNamedTextures();
    vx::GameObject& plain = vx::GameObject::create("Plain Figure");
    auto& single = plain.addComponent<vx::MeshRenderer>();
    single.setMaterials({vx::Material::create()});
    wall->_renderers.push_back(&single);

    for (const std::string kit : {"hiszpania", "Uniform/UniformFootball_Spain"}) {
        wall->SetUniform(kit);
        // A name without a slash is completed to a path under Uniform/; one with a slash is taken
        // as the path itself.
        const std::string want = kit.find('/') == std::string::npos ? "Uniform/UniformFootball_" + kit : kit;
        // The loop stops before the last renderer, the one-material figure, which has no slot 2
        // and is checked separately.
        for (std::size_t i = 0; i + 1 < wall->_renderers.size(); ++i) {
            EXPECT_EQ(textureName(*wall->_renderers[i], 2), want);
            EXPECT_EQ(textureName(*wall->_renderers[i], 0), "") << "the numbers are left alone";
        }
        EXPECT_EQ(textureName(single, 0), want) << "a one-material figure wears the kit on it";
    }
    vx::Resources::reset();
}

TEST_F(WallTest, CountryKitWithTwoRandomShirtNumbersFrom2To21) {
    addNamedTextures();
    // 23 entries let a shirt number serve directly as the index. 40 rounds of 7 figures with 2
    // numbers make 560 draws, about 28 for each of the 20 numbers, so a number that never appears
    // points to a wrong range.
    std::vector<int> seen(23, 0);
    bool differ = false;
    for (int round = 0; round < 40; ++round) {
        wall->setWallUniform(Country::Spain);
        for (vx::Renderer* r : wall->_renderers) {
            EXPECT_EQ(textureName(*r, 2), "Uniform/UniformFootball_Spain");
            int numbers[2];
            for (int m = 0; m < 2; ++m) {
                const std::string name = textureName(*r, m);
                ASSERT_EQ(name.rfind("Numbers/number", 0), 0u) << name;
                // The prefix "Numbers/number" is 14 characters long, so the digits start there.
                // The range is asserted before the number is used as an index.
                numbers[m] = std::stoi(name.substr(14));
                ASSERT_GE(numbers[m], 2);
                ASSERT_LE(numbers[m], 21);
                ++seen[numbers[m]];
            }
            differ = differ || numbers[0] != numbers[1];
        }
    }
    for (int n = 2; n <= 21; ++n) EXPECT_GT(seen[n], 0) << n;
    EXPECT_TRUE(differ) << "the two numbers are drawn separately";
    vx::Resources::reset();
}
