/*
 * Checks the mesh builders and append by geometry alone: winding, bounds, sub-mesh ranges and
 * texture coordinates. Facing is worked out from the index order of each triangle, so a builder
 * that emits the right points in the wrong order still fails. One table covers the shapes, and two
 * further tests cover the sphere's mapping and appending under a transform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"

using namespace vx;

// Every generated triangle must face out, or back-face culling eats the shape.
TEST(MeshTest, ShapesFaceOutwardAndFitTheirBounds) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vec3 size;
        // The solids are centred on the origin, so a point on their surface also serves as its
        // outward direction. The flat shapes contain the origin, where that vector would lie in
        // the surface and give a dot product of 0, so they pass a fixed direction.
        std::function<Vec3(const Vec3&)> outward;  // the way out at a point of the surface
    };
    auto fromCentre = [](const Vec3& p) { return p; };
    const Case cases[] = {
        {"box", Mesh::box({1, 2, 3}), {1, 2, 3}, fromCentre},
        {"sphere", Mesh::sphere(0.5f), {1, 1, 1}, fromCentre},
        {"cylinder", Mesh::cylinder(0.5f, 2.0f), {1, 2, 1}, fromCentre},
        {"capsule", Mesh::capsule(0.25f, 2.0f), {0.5f, 2, 0.5f}, fromCentre},
        {"plane", Mesh::plane(4, 2), {4, 0, 2}, [](const Vec3&) { return Vec3(0, 1, 0); }},
        {"quad", Mesh::quad(2, 1), {2, 1, 0}, [](const Vec3&) { return Vec3(0, 0, -1); }},
    };
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        ASSERT_GT(m.triangleCount(), 0u) << c.name;
        ASSERT_EQ(m.subMeshCount(), 1) << c.name;
        EXPECT_EQ(m.submeshes[0].indexCount, m.indices.size()) << c.name;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.bounds.size()[k], c.size[k], 0.02f) << c.name;
        int inward = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                       d = m.positions[m.indices[i + 2]];
            // Counter-clockwise seen from the front in a left-handed world: glm's cross points inward.
            const Vec3 front = -glm::cross(b - a, d - a);
            // Zero counts as a failure, so a triangle without area is caught too.
            if (glm::dot(front, c.outward((a + b + d) / 3.0f)) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << c.name;
    }
}

TEST(MeshTest, SphereUvFollowsTheBallTexture) {
    // u = longitude from -180 degrees, v = latitude from the north pole.
    const MeshPtr m = Mesh::sphere(1.0f, 8, 4);
    for (std::size_t i = 0; i < m->positions.size(); ++i) {
        const Vec3 p = m->positions[i];
        const Vec2 uv = m->uvs[i];
        EXPECT_NEAR(p.y, std::cos(uv.y * kPi), 1e-5f);
        // Longitude is undefined at the poles, and at the seam atan2 may give either -pi or pi, so
        // both are left out. Elsewhere u = 0.25 must give -pi/2.
        if (std::fabs(p.y) < 0.99f && uv.x > 0.01f && uv.x < 0.99f) {
            EXPECT_NEAR(std::atan2(p.z, p.x), uv.x * 2 * kPi - kPi, 1e-4f);
        }
    }
}

TEST(MeshTest, AppendCarriesAndKeepsFacingUnderMirroring) {
    Mesh m;
    const MeshPtr q = Mesh::quad(1, 1);
    m.append(*q, glm::translate(Mat4(1.0f), Vec3(5, 0, 0)));
    m.beginSubMesh();
    // A negative scale on one axis reverses the winding, so append has to turn the triangles back.
    m.append(*q, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));  // mirrored: must still face -z
    m.recalculateBounds();
    ASSERT_EQ(m.subMeshCount(), 2);
    // The first quad used indices 0 to 5.
    EXPECT_EQ(m.submeshes[1].firstIndex, 6u);
    EXPECT_NEAR(m.bounds.max().x, 5.5f, 1e-5f);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        EXPECT_LT(-glm::cross(b - a, c - a).z, 0.0f) << "triangle " << i / 3;
    }
}
