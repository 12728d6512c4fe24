/*
 * Checks how the materials of two touching colliders combine, first as plain arithmetic and then
 * as the bounce of a real ball. The rules rank Average, Minimum, Multiply, Maximum from weak to
 * strong, and the stronger of the two decides for both.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsScene.h"

using namespace vx;
using namespace vx::test;

namespace {

using Rule = PhysicMaterialCombine;

TEST(PhysicMaterialTest, TheStrongerRuleCombines) {
    const struct {
        float a;
        Rule ruleA;
        float b;
        Rule ruleB;
        float expected;
    } cases[] = {
        {0.6f, Rule::Average, 0.0f, Rule::Average, 0.3f},  {0.6f, Rule::Minimum, 0.2f, Rule::Average, 0.2f},
        {0.5f, Rule::Average, 0.4f, Rule::Multiply, 0.2f}, {0.8f, Rule::Maximum, 0.0f, Rule::Average, 0.8f},
        {0.1f, Rule::Multiply, 0.9f, Rule::Maximum, 0.9f}, {0.3f, Rule::Minimum, 0.7f, Rule::Multiply, 0.21f},
    };
    // With 0.3 under Minimum and 0.7 under Multiply, Multiply wins and gives 0.21, not 0.3.
    // Swapping the sides must not change the result.
    for (const auto& c : cases) {
        EXPECT_NEAR(PhysicMaterial::combine(c.a, c.ruleA, c.b, c.ruleB), c.expected, 1e-6f);
        EXPECT_NEAR(PhysicMaterial::combine(c.b, c.ruleB, c.a, c.ruleA), c.expected, 1e-6f) << "either way round";
    }
}

// A ball dropped on the pitch leaves it with the combined share of its landing speed.
TEST(PhysicMaterialTest, BounceKeepsTheCombinedShareOfTheSpeed) {
    const struct {
        float bounciness;
        Rule rule;
        float expected;
    } cases[] = {{0.6f, Rule::Average, 0.3f}, {0.8f, Rule::Maximum, 0.8f}, {0.8f, Rule::Minimum, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        PhysicsScene s;
        s.ground();
        Rigidbody& ball = s.ball({0, 1, 0});
        PhysicMaterial m;
        m.bounciness = c.bounciness;
        m.bounceCombine = c.rule;
        ball.gameObject().getComponent<SphereCollider>()->setMaterial(m);
        // The extremes of the vertical speed stand for the moments just before and after the first
        // bounce. The 0.89 m fall takes about 0.43 s of the 0.8 s run, so one bounce is surely
        // inside it.
        float landing = 0.0f, leaving = 0.0f;
        for (int i = 0; i < 100; ++i) {
            s.steps(1);
            landing = std::min(landing, ball.velocity().y);
            leaving = std::max(leaving, ball.velocity().y);
        }
        EXPECT_NEAR(leaving / -landing, c.expected, 0.03f);
    }
}

}  // namespace
