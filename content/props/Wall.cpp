/*
 * Builds a pool of kWallFigures figures under one root and registers each with the Wall component,
 * which also receives the two poles.
 */
#include "content/props/Wall.h"

#include <string>

#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {
constexpr float kFigureHeight = 1.78f;  // Figure's height, m
}

WallParts buildWall(vx::Transform& poleLeft, vx::Transform& poleRight) {
    WallParts parts;
    vx::GameObject& root = vx::GameObject::create("Wall");
    parts.wall = &root.addComponent<Wall>();
    parts.wall->_poleLeft = &poleLeft;
    parts.wall->_poleRight = &poleRight;
    for (int i = 0; i < kWallFigures; ++i) {
        FigureParts figure = buildFigure("Wall Player " + std::to_string(i + 1), {}, &root.transform());
        figure.root->setTag("Wall");
        // The half turn about y makes the figure face -z, toward the ball.
        figure.root->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        auto& body = figure.root->addComponent<vx::CapsuleCollider>();
        body.setRadius(kWallFigureRadius);
        body.setHeight(kFigureHeight);
        // The centre is the capsule's middle: half of 1.78 m, 0.89 m up, brings its lower end to
        // the figure's origin.
        body.setCenter({0.0f, kFigureHeight * 0.5f, 0.0f});
        // A wall player gives a little under the ball: it drops off rather than flying back.
        body.setMaterial({0.3f, 0.5f, vx::PhysicMaterialCombine::Average, vx::PhysicMaterialCombine::Average});
        // Both lists grow in step, so one index means the same figure in each.
        parts.wall->_bodiesEditor.push_back(figure.root);
        parts.wall->_renderers.push_back(figure.torso);
        // Moved from last, because the lines above still read figure.
        parts.figures.push_back(std::move(figure));
    }
    return parts;
}

}  // namespace content
