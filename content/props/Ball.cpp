#include "content/props/Ball.h"

#include <memory>

#include "content/art/DuelArt.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace content {

BallParts buildBall() {
    BallParts parts;
    parts.parent = &vx::GameObject::create("Ball Parent");

    vx::GameObject& ball = vx::GameObject::create("Ball", &parts.parent->transform());
    ball.setTag("Ball");
    ball.transform().setLocalPosition({0.0f, 0.16f, -22.0f});

    auto texture = vx::art::duelTextureOf("Ball", false);  // made when first drawn
    auto& look = ball.addComponent<vx::MeshRenderer>();
    look.setMesh(vx::Mesh::sphere(kBallRadius, 24, 16));
    auto material = vx::Material::create("Diffuse", texture);
    material->setSpecular(0.35f);
    look.setMaterial(material);
    look.setCastShadows(false);  // the blob shadow below reads better than a flattened sphere

    auto& collider = ball.addComponent<vx::SphereCollider>();
    collider.setRadius(kBallRadius);
    // A lively bounce and a grip on the grass that stops a rolling ball within a few seconds.
    collider.setMaterial({0.55f, 0.5f, vx::PhysicMaterialCombine::Average, vx::PhysicMaterialCombine::Average});
    parts.body = &ball.addComponent<vx::Rigidbody>();
    parts.body->setMass(kBallMass);
    parts.body->setDrag(0.1f);
    parts.body->setAngularDrag(0.6f);
    // A 30 m/s ball moves 0.24 m per physics step: without sweeping it would pass through the net.
    parts.body->setContinuousCollision(true);

    parts.trail = &ball.addComponent<vx::TrailRenderer>();
    parts.trail->setWidth(2.0f * kBallRadius * 0.9f, 0.0f);
    parts.trail->setColors({1.0f, 1.0f, 1.0f, 0.55f}, {1.0f, 1.0f, 1.0f, 0.0f});

    parts.shadow = &vx::GameObject::create("Ball Shadow");
    auto& shadow = parts.shadow->addComponent<vx::BlobShadow>();
    shadow.setCaster(&ball.transform());
    shadow.setRadius(kBallRadius * 1.8f);  // wide enough to show round the ball seen from behind
    shadow.setOpacity(0.7f);
    shadow.setRestHeight(kBallRadius);

    parts.ball = &ball;
    return parts;
}

}  // namespace content
