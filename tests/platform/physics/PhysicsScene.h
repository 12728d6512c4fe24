#pragma once

#include <string>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace vx::test {

inline constexpr float kStep = 0.008f;       // the match's physics step, s
inline constexpr float kBallRadius = 0.11f;  // m

// Remembers every "collision enter" its object hears.
struct ContactLog : Component {
    std::vector<Collision> heard;
    std::vector<float> heardAt;  // game time, s
    void onCollisionEnter(const Collision& c) override {
        heard.push_back(c);
        heardAt.push_back(Time::time());
    }
    int count(const std::string& tag) const {
        int n = 0;
        for (const Collision& c : heard) n += c.tag == tag ? 1 : 0;
        return n;
    }
};

// A headless runtime with the match's physics step and a few prop builders.
struct PhysicsScene {
    Runtime rt;

    PhysicsScene() {
        rt.time().fixedDeltaTime = kStep;
        rt.time().maximumDeltaTime = 0.2f;
    }

    PhysicsWorld& world() { return rt.system<PhysicsWorld>(); }

    // One runtime frame per physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.tick(kStep);
    }

    // The pitch: a wide slab whose top is y = 0.
    GameObject& ground() {
        GameObject& go = GameObject::create("Ground");
        go.setTag("Pitch");
        go.transform().setPosition({0, -0.5f, 0});
        go.addComponent<BoxCollider>().setSize({100, 1, 100});
        return go;
    }

    // A match ball: 0.45 kg, swept so that it cannot pass through thin things.
    Rigidbody& ball(const Vec3& position, float bounciness = 0.6f) {
        GameObject& go = GameObject::create("Ball");
        go.setTag("Ball");
        go.transform().setPosition(position);
        auto& sphere = go.addComponent<SphereCollider>();
        sphere.setRadius(kBallRadius);
        PhysicMaterial m;
        m.bounciness = bounciness;
        m.friction = 0.5f;
        sphere.setMaterial(m);
        auto& rb = go.addComponent<Rigidbody>();
        rb.setMass(0.45f);
        rb.setContinuousCollision(true);
        return rb;
    }

    // A ball high in the air with gravity off, flying at a set velocity.
    Rigidbody& floatingBall(const Vec3& velocity) {
        Rigidbody& rb = ball({0, 100, 0});
        rb.setUseGravity(false);
        rb.setVelocity(velocity);
        return rb;
    }
};

}  // namespace vx::test
