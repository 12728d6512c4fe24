#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

using namespace vx;

namespace {

// Root, middle and leaf, placed the same way each time.
struct Chain {
    Transform* root;
    Transform* middle;
    Transform* leaf;

    explicit Chain(const std::string& name) {
        root = &GameObject::create(name + "R").transform();
        middle = &GameObject::create(name + "M", root).transform();
        leaf = &GameObject::create(name + "L", middle).transform();
        root->setLocalPosition({1, 2, 3});
        root->setLocalEulerAngles({0, 30, 0});
        middle->setLocalPosition({0, 1, 0});
        middle->setLocalScale({2, 2, 2});
        leaf->setLocalPosition({0.5f, 0, 1});
        leaf->setLocalEulerAngles({10, 0, 20});
    }
};

void expectSameWorld(const Transform& a, const Transform& b, const std::string& step) {
    EXPECT_EQ(a.position(), b.position()) << step;
    EXPECT_EQ(a.rotation(), b.rotation()) << step;
    EXPECT_EQ(a.lossyScale(), b.lossyScale()) << step;
    EXPECT_EQ(a.localToWorldMatrix(), b.localToWorldMatrix()) << step;
    EXPECT_EQ(a.worldToLocalMatrix(), b.worldToLocalMatrix()) << step;
}

}  // namespace

// World values are kept once asked for; a change anywhere above must show in them at once, exactly
// as a chain that never kept anything works them out.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    Runtime rt;
    Chain kept("K");
    GameObject& otherRoot = GameObject::create("O");
    otherRoot.transform().setPosition({-4, 0, 2});
    struct Step {
        const char* name;
        std::function<void(Chain&)> change;
    } steps[] = {
        {"root moved",
         [](Chain& c) {
             c.root->setPosition({5, 0, -1});
         }},
        {"root turned",
         [](Chain& c) {
             c.root->setRotation(quatFromEuler({0, -45, 5}));
         }},
        {"middle scaled",
         [](Chain& c) {
             c.middle->setLocalScale({1, 3, 1});
         }},
        {"middle turned",
         [](Chain& c) {
             c.middle->rotate({0, 0, 15});
         }},
        {"leaf moved in the world",
         [](Chain& c) {
             c.leaf->translate({0, 1, 0});
         }},
        {"middle under another root", [](Chain& c) { c.middle->setParent(&GameObject::find("O")->transform()); }},
        {"middle back at the top", [](Chain& c) { c.middle->setParent(nullptr); }},
    };
    for (const Step& s : steps) {
        expectSameWorld(*kept.leaf, *kept.leaf, "before");  // asks for every value, so all are kept
        s.change(kept);
        Chain fresh("F");  // the same history replayed on transforms that keep nothing yet
        for (const Step& t : steps) {
            t.change(fresh);
            if (&t == &s) break;
        }
        expectSameWorld(*kept.leaf, *fresh.leaf, s.name);
        expectSameWorld(*kept.middle, *fresh.middle, s.name);
        for (Transform* t : {fresh.leaf, fresh.middle, fresh.root}) GameObject::destroy(t->gameObject());
        rt.tick(0.0f);
    }
}

// A write of the value a transform holds, to the bit, is no move: the physics skips what did not
// move by the write stamps. A zero of the other sign is another value.
TEST(TransformTest, WritingTheHeldValueIsNoMove) {
    Runtime rt;
    Chain c("C");
    c.leaf->setLocalRotation(Quat(1, 0, 0, 0));
    struct Write {
        const char* name;
        std::function<void(Transform&)> write;
        bool moves;
    } writes[] = {
        {"same local position", [](Transform& t) { t.setLocalPosition(t.localPosition()); }, false},
        {"same local rotation", [](Transform& t) { t.setLocalRotation(t.localRotation()); }, false},
        {"a zero of the other sign", [](Transform& t) { t.setLocalRotation(Quat(1, -0.0f, 0, 0)); }, true},
        {"same local scale", [](Transform& t) { t.setLocalScale(t.localScale()); }, false},
        {"new local position", [](Transform& t) { t.setLocalPosition(t.localPosition() + Vec3(0, 0, 1)); }, true},
        {"new local rotation", [](Transform& t) { t.rotate({0, 5, 0}); }, true},
    };
    for (const Write& w : writes) {
        const Vec3 before = c.leaf->position();
        const std::uint64_t stamp = Transform::writeStamp();
        w.write(*c.leaf);
        EXPECT_EQ(c.leaf->movedSince(stamp), w.moves) << w.name;
        if (!w.moves) {
            EXPECT_EQ(c.leaf->position(), before) << w.name;
        }
    }
}
