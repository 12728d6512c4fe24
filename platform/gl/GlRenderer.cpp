/*
 * Draws a frame with OpenGL: the render list of each active camera, then the interface over them.
 * After a successful init, render uploads textures, clears, runs drawCamera and drawUi, and lets
 * the caches age. Within a camera the opaque items come first, then sky, ground, planar shadows
 * and transparent items, which are tested against the depth the opaque ones left. Opaque draws are
 * regrouped into instanced draws where that keeps the order of pairs that could meet at one depth.
 * Program, texture, blending and culling are mirrored in members to skip repeated settings, so GL
 * calls that go round the mirrors put them out of step.
 */
#include "platform/gl/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/render/CloudNoise.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiDrawList.h"

namespace vx {

namespace {

// The world position is passed on because highlight and haze are worked out per pixel.
// uNormalMatrix is the inverse transpose of the model's 3x3 part; it does not keep lengths, so the
// fragment shader normalizes.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uUv;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUv.xy + uUv.zw;
    gl_Position = uViewProj * world;
}
)";

// The same for a run of equal-looking copies of one mesh (the wall's players): each instance
// brings its own matrices, one draw for them all.
const char* kMeshInstancedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uUv;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * uUv.xy + uUv.zw;
    gl_Position = uViewProj * world;
}
)";

// Ambient light goes from ground to sky colour as the normal turns upward; the highlight is
// dropped where the sun does not reach. Back faces turn their normal round, so a double-sided
// sheet is lit on both sides. Haze grows evenly with distance: with uFog (50, 150, 0.8) a point
// 100 metres off takes 0.5 * 0.8 = 0.4 of the fog colour. uFog.y must lie above uFog.x, which
// useMeshProgram sees to.
const char* kMeshFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform float uAlphaCut;   // below it a pixel is cut away; negative for none
uniform float uSpecular;
uniform vec3 uSunDir;      // toward the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;         // start, end (metres), largest amount
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    if (base.a < uAlphaCut) discard;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, uSunDir), 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        vec3 toEye = normalize(uCameraPos - vWorld);
        float highlight = diffuse > 0.0 ? pow(max(dot(n, normalize(toEye + uSunDir)), 0.0), 24.0) : 0.0;
        rgb = rgb * (ambient + uSunColor * diffuse) + uSunColor * (highlight * uSpecular);
    }
    float haze = clamp((distance(vWorld, uCameraPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFog.z;
    fragColor = vec4(mix(rgb, uFogColor, haze), base.a);
}
)";

// Serves both the scene's dynamic triangles and the interface: they differ in uViewProj alone. The
// attribute numbers must match those makeStream sets up.
const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// No light, haze or material colour enters here, so whatever tint a dynamic triangle has must be
// in its vertex colours.
const char* kFlatFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// The shadows of many placed meshes in one draw: each vertex names its caster, whose matrix (view-
// projection times flattening onto the pitch times model) it takes from the array.
const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aCaster;
uniform mat4 uMatrices[48];
void main() { gl_Position = uMatrices[int(aCaster)] * vec4(aPosition, 1.0); }
)";
// Must equal the array length written in kShadowVertex; drawPlanarShadows closes a batch at this
// many matrices.
constexpr std::size_t kShadowCasters = 48;  // uMatrices' length: 192 of the 256 vectors ES 3.0 promises

const char* kShadowFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that
// covers the whole -1..1 square. With z and w both 1 its depth is 1, which passes GL_LEQUAL just
// where the depth buffer still holds its cleared value.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// A pixel's view ray is found by carrying its near and far points back through the inverse matrix
// and subtracting them. The ray's height above the horizon, as an angle, picks the colour from the
// texture or the gradient. The cloud layer divides by dir.y, hence the test that it is above 0.01.
// With uClouds 0.5 the cover starts at noise 0.72 - 0.15 = 0.57 and is full at 0.9 - 0.125 =
// 0.775.
const char* kSkyFragment = R"(
uniform mat4 uInvViewProj;
uniform sampler2D uTexture;
uniform sampler2D uNoise;
uniform int uUseTexture;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform float uClouds;  // cover, 0..1
in vec2 vNdc;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    // 0 at the horizon, 1 from about 70 degrees up.
    float up = clamp(asin(clamp(dir.y, -1.0, 1.0)) / 1.2, 0.0, 1.0);
    vec3 c = uUseTexture == 1 ? texture(uTexture, vec2(0.5, clamp(1.0 - up, 0.004, 0.996))).rgb
                              : mix(uHorizon, uTop, up);
    if (uClouds > 0.0 && dir.y > 0.01) {
        // Fair-weather clouds on a layer overhead, thinning toward the horizon.
        vec2 p = dir.xz / dir.y * 0.4 + vec2(0.37, 0.13);
        float n = texture(uNoise, p).r * 0.7 + texture(uNoise, p * 2.7 + vec2(0.5, 0.2)).r * 0.3;
        float cover = smoothstep(0.72 - 0.3 * uClouds, 0.9 - 0.25 * uClouds, n) * smoothstep(0.02, 0.25, dir.y);
        c = mix(c, vec3(0.97, 0.98, 1.0) - 0.12 * vec3(smoothstep(0.6, 1.0, n)), cover * 0.9);
    }
    fragColor = vec4(c, 1.0);
}
)";

// Flattens points onto the plane y = h along the direction d the light travels (d.y < 0).
Mat4 flattenOnto(float h, const Vec3& d) {
    // glm stores columns: m[1] is what a point's y adds and m[3] the constant part. Together they
    // slide the point along d until y is h. With h = 0 and d along (1, -1, 0), the point (2, 3, 5)
    // lands at (2 + 3, 0, 5). d.y must not be 0; drawPlanarShadows turns back before that.
    Mat4 m(1.0f);
    m[1] = Vec4(-d.x / d.y, 0.0f, -d.z / d.y, 0.0f);
    m[3] = Vec4(d.x / d.y * h, h, d.z / d.y * h, 1.0f);
    return m;
}

constexpr float kShadowLift = 0.02f;  // metres above the pitch: over the pitch lines

}  // namespace

// Needs the GL context still current, as resetting the mesh cache deletes GL objects too. The
// tests for 0 cover a renderer whose init failed or was not run.
GlRenderer::~GlRenderer() {
    _textures.reset();
    _meshes.reset();
    for (Stream* s : {&_sceneStream, &_uiStream}) {
        if (s->vbo) glDeleteBuffers(1, &s->vbo);
        if (s->vao) glDeleteVertexArrays(1, &s->vao);
    }
    if (_emptyVao) glDeleteVertexArrays(1, &_emptyVao);
    for (const ShadowBatch& b : _shadowBatches) {
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ibo);
        glDeleteVertexArrays(1, &b.vao);
    }
    if (_meshInstances) glDeleteBuffers(1, &_meshInstances);
}

// Stops at the first program that fails to build, with its log in error, before the caches,
// streams and buffers exist. render uses those without asking, so it may be called only after init
// returned true.
bool GlRenderer::init(bool gles, std::string& error) {
    if (!_meshProgram.build(gles, kMeshVertex, kMeshFragment, error) ||
        !_meshInstancedProgram.build(gles, kMeshInstancedVertex, kMeshFragment, error) ||
        !_flatProgram.build(gles, kFlatVertex, kFlatFragment, error) ||
        !_shadowProgram.build(gles, kShadowVertex, kShadowFragment, error) ||
        !_skyProgram.build(gles, kSkyVertex, kSkyFragment, error))
        return false;
    // The struct is filled by position, so this order must match the fields of MeshUniforms. The
    // instanced program has no uModel or uNormalMatrix; their location is then -1, which glUniform
    // calls ignore.
    const auto meshUniforms = [](const GlProgram& m) -> MeshUniforms {
        return {m.uniform("uModel"),     m.uniform("uNormalMatrix"), m.uniform("uViewProj"),
                m.uniform("uColor"),     m.uniform("uUv"),           m.uniform("uLit"),
                m.uniform("uAlphaCut"),  m.uniform("uSpecular"),     m.uniform("uSunDir"),
                m.uniform("uSunColor"),  m.uniform("uSkyAmbient"),   m.uniform("uGroundAmbient"),
                m.uniform("uCameraPos"), m.uniform("uFogColor"),     m.uniform("uFog")};
    };
    _mesh = meshUniforms(_meshProgram);
    _meshInstanced = meshUniforms(_meshInstancedProgram);
    _flat = {_flatProgram.uniform("uViewProj")};
    _shadow = {_shadowProgram.uniform("uColor"), _shadowProgram.uniform("uMatrices")};
    _sky = {_skyProgram.uniform("uInvViewProj"), _skyProgram.uniform("uUseTexture"), _skyProgram.uniform("uTop"),
            _skyProgram.uniform("uHorizon"), _skyProgram.uniform("uClouds")};
    // Texture units are part of each program's uniforms and stay set, so once is enough. The sky
    // program must come last in this list: the uNoise line after the loop writes to whichever
    // program is in use.
    for (const GlProgram* p : {&_meshProgram, &_meshInstancedProgram, &_flatProgram, &_skyProgram}) {
        glUseProgram(p->id());
        glUniform1i(p->uniform("uTexture"), 0);
    }
    glUniform1i(_skyProgram.uniform("uNoise"), 1);

    _textures = std::make_unique<GlTextureCache>();
    _meshes = std::make_unique<GlMeshCache>();
    glGenVertexArrays(1, &_emptyVao);
    makeStream(_sceneStream);
    makeStream(_uiStream);
    glGenBuffers(1, &_meshInstances);
    glBindVertexArray(0);
    return true;
}

// Draws into the framebuffer already bound. ui may be null, and with no active camera there is
// still the clear and the interface.
void GlRenderer::render(int width, int height, const UiDrawList* ui) {
    _stats = {};
    // Forgets last frame's mirrored state, which other code may have changed since: 0 is no linked
    // program and -1 no blend mode or culling value, so the first use of each really reaches GL.
    _program = 0;
    _blend = _culling = -1;
    _boundTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    // The frame's new textures go up before its first draw: a software driver finishes what the
    // frame has drawn so far before it changes a texture that drawing used (the glyph atlas), so an
    // upload between draws can cost a part of the frame's drawing.
    Camera::activeCameras(_cameras);
    // _list is one list used again by every camera, so just the first camera's can be built ahead;
    // the others build and upload theirs in the loop below.
    if (!_cameras.empty()) {
        _list.build(*_cameras.front());
        uploadTextures(_list);
    }
    if (ui) uploadTextures(*ui);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth and stencil masks, so all three are opened
    // first, or parts of the last frame would stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    for (const Camera* camera : _cameras) {
        if (camera != _cameras.front()) {
            _list.build(*camera);
            uploadTextures(_list);
        }
        // Read by drawOpaqueItems to judge how coarse the depth buffer is, so it must be set
        // before drawCamera.
        _near = camera->nearClipPlane();
        drawCamera(_list);
        ++_stats.cameras;
    }
    if (ui) drawUi(*ui, width, height);
    glBindVertexArray(0);
    _textures->endFrame();
    _meshes->endFrame();
    _stats.textureBytes = _textures->bytes();
}

// The handles are dropped: the call is made for the upload, and the draws ask the cache again. The
// sky's textures are touched just for lists that will draw a sky.
void GlRenderer::uploadTextures(const RenderList& list) {
    for (const std::vector<DrawItem>* items : {&list.opaque(), &list.ground(), &list.transparent()})
        for (const DrawItem& item : *items) _textures->get(item.material->mainTexture().get());
    if (list.clearFlags() == Camera::Clear::Sky) {
        _textures->get(list.lighting().skyTexture.get());
        _textures->get(cloudNoiseTexture().get());
    }
}

// A run of quads sharing a texture asks the cache once. As last starts as null, quads without a
// texture at the head of the list are passed over.
void GlRenderer::uploadTextures(const UiDrawList& ui) {
    const Texture* last = nullptr;
    for (const UiQuad& q : ui.quads) {
        if (q.texture == last) continue;
        last = q.texture;
        _textures->get(q.texture);
    }
}

void GlRenderer::drawCamera(const RenderList& list) {
    _program = 0;  // the scene uniforms (view, light) are this camera's: set them again
    // The clear below leaves the depth buffer as it is while depth writing is off.
    glDepthMask(GL_TRUE);
    // Sky and DepthOnly leave the colours alone: the sky is painted later, and a DepthOnly camera
    // draws over what earlier cameras left. The stencil is cleared in every case because
    // drawPlanarShadows counts in it from 0.
    switch (list.clearFlags()) {
        case Camera::Clear::Sky:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case Camera::Clear::Color: {
            const Vec4 c = list.backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must come before the upload and the passes: it fills _firstVertex, which they index, and
    // when batching also the vertices that are uploaded next.
    layOutDynamic(list);
    if (!list.vertices().empty())  // once: every pass draws from it
        upload(_sceneStream, _batching ? _dynamicVertices : list.vertices());

    drawOpaqueItems(list.opaque(), _firstVertex.data(), list);
    if (list.clearFlags() == Camera::Clear::Sky) drawSky(list);  // after the opaque: only where nothing stands
    // The blended passes are tested against the opaque depth but write none, so a blended surface
    // does not cut away another drawn after it.
    glDepthMask(GL_FALSE);
    // _firstVertex holds the opaque, ground and transparent items end to end: with 10 opaque and 4
    // ground items, the ground starts at entry 10 and the transparent at 14.
    const std::uint32_t* groundFirst = _firstVertex.data() + list.opaque().size();
    drawBlendedItems(list.ground(), groundFirst, list);
    drawPlanarShadows(list);  // over the markings, which lie in the sun's shade too
    // drawPlanarShadows turns depth writing back on when it has drawn something.
    glDepthMask(GL_FALSE);
    drawBlendedItems(list.transparent(), groundFirst + list.ground().size(), list);
    glDepthMask(GL_TRUE);
    setBlend(BlendMode::Opaque);
}

namespace {

// Two draws of the same piece of mesh that look the same wherever they stand.
bool drawnAlike(const DrawItem& a, const DrawItem& b) {
    if (a.mesh != b.mesh || a.submesh != b.submesh) return false;
    if (a.material == b.material) return true;
    // Different material objects still count as alike when their values agree. Whatever
    // setMaterial reads must be compared here, since a group is drawn with its first item's
    // material; a new material property belongs in both places.
    const Material &x = *a.material, &y = *b.material;
    return x.mainTexture() == y.mainTexture() && x.finalColor() == y.finalColor() && x.blend() == y.blend() &&
           x.mainTextureScale() == y.mainTextureScale() && x.mainTextureOffset() == y.mainTextureOffset() &&
           x.lit() == y.lit() && x.specular() == y.specular() && x.doubleSided() == y.doubleSided();
}

// Where a box carried by a matrix can touch the screen, in clip-space x and y (min x, min y, max x,
// max y), a little wider all round; the whole screen for anything reaching behind the eye.
Vec4 screenBox(const Bounds& b, const Mat4& model, const Mat4& viewProj) {
    // The screen spans -1..1, so -2..2 overlaps every box that touches it.
    const Vec4 everywhere(-2.0f, -2.0f, 2.0f, 2.0f);
    const Mat4 m = viewProj * model;
    Vec4 box(1e30f, 1e30f, -1e30f, -1e30f);
    // Bits 0, 1 and 2 of corner choose the signs of x, y and z: corner 5 is (+, -, +).
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const Vec4 p = m * Vec4(b.center + b.extents * sign, 1.0f);
        // At or behind the eye w is zero or negative, and dividing by it would throw the corner to
        // the wrong place, so such a box counts as everywhere.
        if (p.w <= 1e-4f) return everywhere;
        box = Vec4(std::min(box.x, p.x / p.w), std::min(box.y, p.y / p.w), std::max(box.z, p.x / p.w),
                   std::max(box.w, p.y / p.w));
    }
    constexpr float kMargin = 0.01f;  // a few pixels: multisampling and rounding
    return box + Vec4(-kMargin, -kMargin, kMargin, kMargin);
}

// Boxes that just touch count as overlapping, which errs toward keeping the order of two draws.
bool overlap(const Vec4& a, const Vec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

// Half the length of the solid's shadow on a unit axis. Half edges (2, 0, 0), (0, 1, 0) and (0, 0,
// 3) on the axis (0.6, 0.8, 0) give 1.2 + 0.8 + 0 = 2.
float reach(const GlRenderer::Solid& s, const Vec3& axis) {
    return std::fabs(glm::dot(s.halfEdge[0], axis)) + std::fabs(glm::dot(s.halfEdge[1], axis)) +
           std::fabs(glm::dot(s.halfEdge[2], axis));
}

// Two solids further apart than `gap` metres along some axis. Any axis whose shadows of the two do
// not meet proves it; tried are the world's axes, each solid's face normals and the crosses of
// their edges (all that can separate two such solids).
bool apart(const GlRenderer::Solid& a, const GlRenderer::Solid& b, float gap) {
    // Dynamic triangles have no solid, so nothing can be proved of them. False is the careful
    // answer throughout: it merely keeps two draws in order.
    if (!a.known || !b.known) return false;
    const Vec3 d = b.center - a.center;
    const auto separates = [&](const Vec3& direction) {
        const float length = glm::length(direction);
        // Parallel edges, or those of a flat box, have a cross product of zero, which gives no
        // direction to test.
        if (length < 1e-12f) return false;
        const Vec3 axis = direction / length;
        // Centres 5 metres apart along an axis, with a reach of 2 each, leave 1 metre free: apart
        // for a gap of 0.5, not for a gap of 1.
        return std::fabs(glm::dot(d, axis)) > reach(a, axis) + reach(b, axis) + gap;
    };
    for (int k = 0; k < 3; ++k) {
        Vec3 axis(0.0f);
        axis[k] = 1.0f;
        if (separates(axis)) return true;
    }
    // A face's normal is taken as the cross of the two edges lying in it, not as the third edge,
    // because the two differ once a parent's scale has sheared the box.
    for (const GlRenderer::Solid* s : {&a, &b})
        for (int k = 0; k < 3; ++k)
            if (separates(glm::cross(s->halfEdge[(k + 1) % 3], s->halfEdge[(k + 2) % 3]))) return true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a.halfEdge[i], b.halfEdge[j]))) return true;
    return false;
}

}  // namespace

// Gives every item an entry in _firstVertex, in pass order. A mesh's entry is a filler that keeps
// the numbering in step. Without batching the entries point into the list's own vertices, which
// drawCamera then uploads instead of _dynamicVertices.
void GlRenderer::layOutDynamic(const RenderList& list) {
    // Batched, the dynamic triangles go into the stream in the order they are drawn, so neighbouring
    // runs drawn alike (the figures' contact shadows) lie one after another and go in one draw.
    _firstVertex.clear();
    _dynamicVertices.clear();
    for (const std::vector<DrawItem>* items : {&list.opaque(), &list.ground(), &list.transparent()})
        for (const DrawItem& item : *items) {
            if (!_batching || item.mesh) {
                _firstVertex.push_back(item.firstVertex);
                continue;
            }
            // The item starts where the stream now ends: two items of 6 and 12 vertices, taken
            // from places 30 and 90 of the list, get the starts 0 and 6.
            _firstVertex.push_back(static_cast<std::uint32_t>(_dynamicVertices.size()));
            const auto from = list.vertices().begin() + item.firstVertex;
            _dynamicVertices.insert(_dynamicVertices.end(), from, from + item.vertexCount);
        }
}

// The order of the items is kept, as blending gives another picture in another order; just
// neighbours are merged. firstVertex must point at the entry of items[0].
void GlRenderer::drawBlendedItems(const std::vector<DrawItem>& items, const std::uint32_t* firstVertex,
                                  const RenderList& list) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        const DrawItem& item = items[k];
        setBlend(item.material->blend());
        if (item.mesh) {
            useMeshProgram(list);
            drawMeshItem(item);
            continue;
        }
        // Dynamic triangles lying one after another, with the same texture and blending, in one
        // draw: the same triangles in the same order.
        std::uint32_t count = item.vertexCount;
        // next stops at the first item that cannot join. Starts 0, 6 and 12 with 6 vertices each
        // become one draw of 18, and k is then set so that the loop goes on after the third.
        std::size_t next = k + 1;
        while (_batching && next < items.size() && !items[next].mesh && firstVertex[next] == firstVertex[k] + count &&
               items[next].material->blend() == item.material->blend() &&
               items[next].material->mainTexture() == item.material->mainTexture()) {
            count += items[next].vertexCount;
            ++next;
        }
        useFlatProgram(list.viewProjection());
        drawDynamicItem(item, firstVertex[k], count);
        k = next - 1;
    }
}

// Batched, it works in steps: a box and a solid for each item, a table of the pairs that meet,
// groups of alike meshes, an order for the groups, one buffer of instances, and last the draws. It
// relies on _near, _firstVertex and the uploaded scene stream, all set up earlier in the frame.
// The pair table and the grouping compare items two by two, so their cost grows at least with the
// square of the item count.
void GlRenderer::drawOpaqueItems(const std::vector<DrawItem>& items, const std::uint32_t* firstVertex,
                                 const RenderList& list) {
    setBlend(BlendMode::Opaque);
    if (!_batching) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].mesh) {
                useMeshProgram(list);
                drawMeshItem(items[k]);
            } else {
                useFlatProgram(list.viewProjection());
                drawDynamicItem(items[k], firstVertex[k], items[k].vertexCount);
            }
        }
        return;
    }
    // The depth test keeps the nearest surface whatever the order but in one case: where two
    // surfaces meet at one depth the later one wins. So every pair of draws that could meet keeps
    // its order, and otherwise the draws may move: alike copies of a mesh go together in one
    // instanced draw wherever that keeps every such order.
    const auto n = static_cast<std::uint32_t>(items.size());
    // A row of n bits for each item, rounded up to whole 64-bit words: 70 items take (70 + 63) /
    // 64 = 2 words a row.
    _words = (n + 63) / 64;
    _meets.assign(static_cast<std::size_t>(n) * _words, 0);
    _screenBoxes.resize(n);
    _solids.resize(n);
    _depthGaps.resize(n);
    // Surfaces a few steps of the 24-bit depth buffer apart where they are seen never meet at one
    // depth; a step at distance d from the eye is about d^2 / (near * 2^24). Eight steps of margin.
    const float stepScale = 8.0f / (_near * 16777216.0f);
    for (std::uint32_t i = 0; i < n; ++i) {
        const DrawItem& item = items[i];
        Solid& s = _solids[i];
        // For dynamic triangles the solid and the depth gap keep whatever they held before; apart
        // answers false on known alone, ahead of reading them.
        s.known = item.mesh != nullptr;
        if (!s.known) {
            _screenBoxes[i] = Vec4(-2.0f, -2.0f, 2.0f, 2.0f);  // dynamic triangles: anywhere
            continue;
        }
        const Bounds& b = _meshes->submeshBounds(*item.mesh)[item.submesh];
        _screenBoxes[i] = screenBox(b, item.model, list.viewProjection());
        s.center = Vec3(item.model * Vec4(b.center, 1.0f));
        // The matrix columns carry the mesh's axes into the world, so the half edges take up
        // rotation, scale and shear.
        for (int k = 0; k < 3; ++k) s.halfEdge[k] = Vec3(item.model[k]) * b.extents[k];
        // No corner can be farther from the eye than the centre's distance plus all three half
        // edges. The farthest point counts because depth steps widen with distance.
        const float far = glm::length(s.center - list.cameraPosition()) + glm::length(s.halfEdge[0]) +
                          glm::length(s.halfEdge[1]) + glm::length(s.halfEdge[2]);
        _depthGaps[i] = far * far * stepScale;
    }
    // A bit in row a, column b stands for a pair that meets, with a < b: a is the earlier draw.
    // Column 70 is bit 6 of word 1. The wider gap of the two is used, so the farther solid sets
    // the margin.
    for (std::uint32_t a = 0; a < n; ++a)
        for (std::uint32_t b = a + 1; b < n; ++b)
            if (overlap(_screenBoxes[a], _screenBoxes[b]) &&
                !apart(_solids[a], _solids[b], std::max(_depthGaps[a], _depthGaps[b])))
                _meets[a * _words + b / 64] |= std::uint64_t{1} << (b % 64);

    // Groups of alike copies, named by their first item; the members of one are drawn in their
    // order, so pairs within a group keep theirs. A copy joins unless the groups, ordered by the
    // pairs that meet, would then have to come both before and after each other.
    _groupOf.resize(n);
    // A group is a chain through _nextMember, ending at kNoItem. _lastMember, kept up to date at
    // the group's first item, is where the next copy is hung on, so the chain runs in the items'
    // order.
    _nextMember.assign(n, kNoItem);
    _lastMember.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) _groupOf[i] = _lastMember[i] = i;
    // Holds the number of the search that last saw a group; a new number for each search makes
    // clearing between searches needless.
    _visited.assign(n, 0);
    _stamp = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (_groupOf[i] != i || !items[i].mesh) continue;
        for (std::uint32_t j = i + 1; j < n; ++j) {
            // Take alike meshes A and C with B listed between them, A meeting B and B meeting C:
            // joined, they would have to come both before and after B, so C stays out. Both
            // directions are asked, since earlier joins can make paths that run against the item
            // order.
            if (_groupOf[j] != j || !items[j].mesh || !drawnAlike(items[i], items[j]) ||
                leadsTo(i, j) || leadsTo(j, i))
                continue;
            // j has no members of its own yet: a group gathers them during its turn as i, and j's
            // turn comes later.
            _groupOf[j] = i;
            _nextMember[_lastMember[i]] = j;
            _lastMember[i] = j;
        }
    }
    // The groups in an order that keeps every pair that meets: each time the first group whose
    // earlier partners are all drawn.
    _waiting.assign(n, 0);
    std::uint32_t groups = 0;
    for (std::uint32_t a = 0; a < n; ++a) groups += _groupOf[a] == a ? 1 : 0;
    // Counts for each group the meeting pairs whose earlier draw belongs to another group. Pairs
    // are counted, not groups, so the drawing loop below must take off one for each pair in the
    // same way.
    for (std::uint32_t a = 0; a < n; ++a)
        forEachLaterPartner(a, [&](std::uint32_t b) {
            if (_groupOf[b] != _groupOf[a]) ++_waiting[_groupOf[b]];
        });
    _drawOrder.clear();
    _firstInstance.resize(n);
    _instanceCount.assign(n, 0);
    _meshInstanceData.clear();
    const DrawItem* last = nullptr;
    // start rests on the first group not yet drawn, so the searches need not begin at 0 again.
    for (std::uint32_t start = 0; _drawOrder.size() < groups;) {
        std::uint32_t g = start;
        while (g < n && (_groupOf[g] != g || _waiting[g] != 0)) ++g;
        assert(g < n && "the groups' order has no loop");
        // With NDEBUG defined the assert is gone, and this is what keeps the code below from
        // reading past the arrays.
        if (g >= n) break;
        // Of the next few that may go, one with the texture and culling of the last saves switching
        // them; looking no further keeps the near surfaces first.
        constexpr int kLookAhead = 6;
        // Counts groups that are ready, g itself being the first. Before anything is drawn, last
        // is null and g stands.
        int looked = 0;
        for (std::uint32_t h = g; last && h < n && looked < kLookAhead; ++h) {
            if (_groupOf[h] != h || _waiting[h] != 0) continue;
            ++looked;
            const Material &a = *items[h].material, &b = *last->material;
            if (a.mainTexture() == b.mainTexture() && a.doubleSided() == b.doubleSided() && !items[h].mesh == !last->mesh) {
                g = h;
                break;
            }
        }
        last = &items[g];
        // kNoItem serves here as a count that is not zero, so later searches pass over this group.
        _waiting[g] = kNoItem;  // drawn
        _drawOrder.push_back(g);
        // A group's matrices lie side by side in the instance data, so a start and a count
        // describe them: a group of 3 coming after 5 instances has start 5 and count 3.
        if (items[g].mesh) _firstInstance[g] = static_cast<std::uint32_t>(_meshInstanceData.size());
        for (std::uint32_t m = g; m != kNoItem; m = _nextMember[m]) {
            if (items[m].mesh) {
                _meshInstanceData.push_back({items[m].model, glm::transpose(glm::inverse(glm::mat3(items[m].model)))});
                ++_instanceCount[g];
            }
            // Each drawn member releases the later draws it meets in other groups; a group whose
            // count falls to 0 may be picked from then on. Pairs inside the group were not counted
            // and must not be taken off.
            forEachLaterPartner(m, [&](std::uint32_t b) {
                if (_groupOf[b] != g) --_waiting[_groupOf[b]];
            });
        }
        while (start < n && (_groupOf[start] != start || _waiting[start] == kNoItem)) ++start;
    }
    // All groups share this one upload, so it has to be complete before the first instanced draw.
    if (!_meshInstanceData.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _meshInstances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_meshInstanceData.size() * sizeof(MeshInstance)),
                     _meshInstanceData.data(), GL_STREAM_DRAW);
    }
    // Every mesh, alone or not, through the instanced program: no switching back and forth.
    for (const std::uint32_t g : _drawOrder) {
        if (items[g].mesh) {
            useMeshProgram(list, true);
            drawMeshInstances(items[g], _firstInstance[g], _instanceCount[g]);
        } else {
            // Dynamic items do not join groups, so the group's first item is all of it.
            useFlatProgram(list.viewProjection());
            drawDynamicItem(items[g], firstVertex[g], items[g].vertexCount);
        }
    }
}

// Calls visit with the items after a that a meets, in rising order. It may start at word a / 64
// because no bit below a is set in this row. bits &= bits - 1 clears the lowest set bit: from 1100
// in binary, word 0, it visits 2 and then 3.
template <typename Visit>
void GlRenderer::forEachLaterPartner(std::uint32_t a, Visit&& visit) const {
    const std::uint64_t* row = &_meets[static_cast<std::size_t>(a) * _words];
    for (std::uint32_t w = a / 64; w < _words; ++w)
        for (std::uint64_t bits = row[w]; bits; bits &= bits - 1)
            visit(w * 64 + static_cast<std::uint32_t>(std::countr_zero(bits)));
}

// A depth-first search with its own stack. follow goes through all members of a group, pushes the
// groups they meet later that this search has not seen, and reports whether it came upon `to`.
bool GlRenderer::leadsTo(std::uint32_t from, std::uint32_t to) {
    // A path from group `from` to group `to` through some other group, along pairs that meet (each
    // from the earlier draw to the later). The groups' order has no loop, so none comes back to `from`.
    ++_stamp;
    _stack.clear();
    const auto follow = [&](std::uint32_t group, bool first) {
        for (std::uint32_t m = group; m != kNoItem; m = _nextMember[m]) {
            bool found = false;
            forEachLaterPartner(m, [&](std::uint32_t b) {
                const std::uint32_t h = _groupOf[b];
                if (h == to) {
                    // On the first call this is a direct pair between the two groups, which does
                    // not hinder joining them: members are drawn in their own order. On later
                    // calls some other group lies between.
                    found = found || !first;
                    return;
                }
                if (h == from || _visited[h] == _stamp) return;
                // Marked when pushed rather than when popped, so a group enters the stack at most
                // once in a search.
                _visited[h] = _stamp;
                _stack.push_back(h);
            });
            if (found) return true;
        }
        return false;
    };
    if (follow(from, true)) return true;
    while (!_stack.empty()) {
        const std::uint32_t g = _stack.back();
        _stack.pop_back();
        if (follow(g, false)) return true;
    }
    return false;
}

// View and light are sent just when the program changes, and stay valid for the camera's other
// draws. A new camera needs them again even with the same program, which is why drawCamera sets
// _program to 0.
void GlRenderer::useMeshProgram(const RenderList& list, bool instanced) {
    const GlProgram& p = instanced ? _meshInstancedProgram : _meshProgram;
    const MeshUniforms& u = instanced ? _meshInstanced : _mesh;
    if (_program == p.id()) return;
    useProgram(p.id());
    const Lighting& l = list.lighting();
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(list.viewProjection()));
    // sunDirection is the way the light travels, while the shader wants the way back to the sun.
    // It must not be zero, or it cannot be normalized.
    const Vec3 toSun = -glm::normalize(l.sunDirection);
    glUniform3fv(u.sunDir, 1, glm::value_ptr(toSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(l.sunColor));
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(l.skyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(l.groundAmbient));
    const Vec3 eye = list.cameraPosition();
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(eye));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(l.fogColor));
    // The end is kept at least 1 metre past the start, as the shader divides by their difference:
    // start 80 and end 80 go out as 80 and 81.
    glUniform3f(u.fog, l.fogStart, std::max(l.fogEnd, l.fogStart + 1.0f), l.fogMaxAmount);
}

// Goes by the program alone and does not notice another matrix, so it serves for draws under one
// camera.
void GlRenderer::useFlatProgram(const Mat4& viewProj) {
    if (_program == _flatProgram.id()) return;
    useProgram(_flatProgram.id());
    glUniformMatrix4fv(_flat.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
}

// glUniform writes to the program in use, so u must be that program's set and useMeshProgram must
// have run before.
void GlRenderer::setMaterial(const Material& m, const MeshUniforms& u) {
    setCulling(!m.doubleSided());
    bindTexture(_textures->get(m.mainTexture().get()));
    Vec4 color = m.finalColor();
    if (m.blend() == BlendMode::Opaque) color.a = 1.0f;  // an opaque shader ignores the colour's alpha
    glUniform4fv(u.color, 1, glm::value_ptr(color));
    const Vec2 s = m.mainTextureScale(), o = m.mainTextureOffset();
    glUniform4f(u.uv, s.x, s.y, o.x, o.y);
    glUniform1i(u.lit, m.lit() ? 1 : 0);
    glUniform1f(u.alphaCut, m.blend() == BlendMode::Cutout ? 0.5f : -1.0f);
    glUniform1f(u.specular, m.specular());
}

// Draws one copy with its matrices as uniforms, for blended meshes and for opaque ones when
// batching is off. The plain mesh program must be in use.
void GlRenderer::drawMeshItem(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    const Mesh::SubMesh& sub = mesh.submeshes[item.submesh];
    setMaterial(*item.material, _mesh);
    glUniformMatrix4fv(_mesh.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals square to the surface: a model scaled by (2, 1, 1)
    // doubles a position's x but halves a normal's. A scale of 0 on an axis would leave no
    // inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(_mesh.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    _meshes->bind(mesh);
    // With an index buffer bound, the last argument is an offset in bytes: firstIndex 30 is byte
    // 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.firstIndex) * sizeof(std::uint32_t)));
    ++_stats.drawCalls;
    _stats.triangles += sub.indexCount / 3;
}

// Draws `count` copies whose matrices start at `first` in _meshInstances, which must be filled by
// then. A matrix attribute takes one number per column: 3 to 6 for the model, 7 to 9 for the
// normal matrix. OpenGL ES 3.0 cannot start at a later instance, so the start goes into the
// pointers, set anew for each group.
void GlRenderer::drawMeshInstances(const DrawItem& item, std::uint32_t first, std::uint32_t count) {
    const Mesh& mesh = *item.mesh;
    const Mesh::SubMesh& sub = mesh.submeshes[item.submesh];
    setMaterial(*item.material, _meshInstanced);
    _meshes->bind(mesh);
    // The pointers below take whatever buffer is bound here at the time, and binding a vertex
    // array does not bring this binding back.
    glBindBuffer(GL_ARRAY_BUFFER, _meshInstances);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::size_t base = first * sizeof(MeshInstance);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(3 + c);
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + c * sizeof(Vec4)));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + c, 1);
    }
    for (GLuint c = 0; c < 3; ++c) {
        glEnableVertexAttribArray(7 + c);
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, normal) + c * sizeof(Vec3)));
        glVertexAttribDivisor(7 + c, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.firstIndex) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
    // The mesh's own draws read no instances.
    for (GLuint c = 3; c < 10; ++c) glDisableVertexAttribArray(c);
    ++_stats.drawCalls;
    _stats.triangles += sub.indexCount / 3 * count;
}

// item lends its texture alone; first and count may span several merged items. The caller has set
// the flat program and the blending. Culling is off, so the triangles show from both sides.
void GlRenderer::drawDynamicItem(const DrawItem& item, std::uint32_t first, std::uint32_t count) {
    setCulling(false);
    bindTexture(_textures->get(item.material->mainTexture().get()));
    glBindVertexArray(_sceneStream.vao);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++_stats.drawCalls;
    _stats.triangles += count / 3;
}

// The vertex array remembers which buffer its attributes read, so upload can give that buffer new
// storage without setting the attributes again.
void GlRenderer::makeStream(Stream& s) {
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(DynamicVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glBindVertexArray(0);
}

void GlRenderer::upload(Stream& s, const std::vector<DynamicVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex));
    // The size starts at 64 KB and does not shrink: 1000 bytes still take 65536, and after a frame
    // of 100000 bytes later ones take at least that.
    s.capacity = std::max({s.capacity, bytes, GLsizeiptr{64 * 1024}});
    glBufferData(GL_ARRAY_BUFFER, s.capacity, nullptr, GL_STREAM_DRAW);  // fresh storage: last frame's may be in use
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void GlRenderer::drawSky(const RenderList& list) {
    const Lighting& l = list.lighting();
    useProgram(_skyProgram.id());
    glDepthMask(GL_FALSE);
    setCulling(false);
    setBlend(BlendMode::Opaque);
    const Mat4 inv = glm::inverse(list.viewProjection());
    glUniformMatrix4fv(_sky.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform1i(_sky.useTexture, l.skyTexture ? 1 : 0);
    glUniform3fv(_sky.top, 1, glm::value_ptr(l.skyTopColor));
    glUniform3fv(_sky.horizon, 1, glm::value_ptr(l.skyHorizonColor));
    glUniform1f(_sky.clouds, l.cloudCover);
    // The noise goes round bindTexture, whose mirror stands for unit 0 alone. Unit 0 must be
    // active again before bindTexture is next called, or the mirror would be wrong.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _textures->get(cloudNoiseTexture().get()));
    ++_stats.stateChanges;
    glActiveTexture(GL_TEXTURE0);
    bindTexture(_textures->get(l.skyTexture.get()));
    // The sky reads no attributes, but a desktop core context still refuses to draw without a
    // vertex array bound.
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

void GlRenderer::drawPlanarShadows(const RenderList& list) {
    const Lighting& l = list.lighting();
    // Flattening divides by the sun's y, so a low or rising direction is left out. With a unit
    // direction and y at -0.05, a point 2 metres above the ground would already throw its shadow
    // nearly 40 metres away.
    if (list.shadowCasters().empty() || l.shadowOpacity <= 0.0f || l.sunDirection.y > -0.05f) return;
    useProgram(_shadowProgram.id());
    // Each pixel darkens once however many shadows overlap it: the stencil counts it.
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its stencil is 0, and drawing it makes that 1, so further shadows fail
    // there. This counts on the stencil clear in drawCamera.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDepthMask(GL_FALSE);
    setCulling(false);  // flattening folds front and back faces together
    setBlend(BlendMode::Alpha);
    glUniform4f(_shadow.color, 0.02f, 0.05f, 0.02f, l.shadowOpacity);
    const Mat4 flatten =
        list.viewProjection() * flattenOnto(l.groundHeight + kShadowLift, glm::normalize(l.sunDirection));
    // The stencil darkens each pixel once, in one colour, whichever shadow gets there first, so the
    // shadows go in any order: many casters (a mesh at one place, with all its submeshes that cast)
    // in each draw.
    const std::vector<DrawItem>& casters = list.shadowCasters();
    const std::size_t perDraw = _batching ? kShadowCasters : 1;
    std::size_t batch = 0;
    for (std::size_t first = 0; first < casters.size(); ++batch) {
        _shadowKey.clear();
        _shadowMatrices.clear();
        std::size_t end = first;
        // Moves on by whole casters, so the submeshes of one are not split between two draws.
        while (end < casters.size() && _shadowMatrices.size() < perDraw) {
            const DrawItem& c = casters[end];
            const std::size_t casterEnd = endOfCaster(casters, end);
            // The key names what the batch's buffers hold: serial and version, the submeshes, then
            // an end mark. Serial 7, version 2 with submeshes 0 and 1 gives 7, 2, 0, 1 and the
            // mark. Matrices stay out of it on purpose, so casters that merely move keep their
            // buffers.
            _shadowKey.insert(_shadowKey.end(), {c.mesh->serial, c.mesh->version});
            for (; end < casterEnd; ++end) _shadowKey.push_back(casters[end].submesh);
            _shadowKey.push_back(~std::uint64_t{0});
            _shadowMatrices.push_back(flatten * c.model);
        }
        drawShadowBatch(batch, casters, first, end);
        first = end;
    }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

// Gives the index just past the caster's last item, at least first + 1, so loops built on it move
// on. drawPlanarShadows and drawShadowBatch must both split by it, or the caster numbers in the
// vertices would not match the matrices.
std::size_t GlRenderer::endOfCaster(const std::vector<DrawItem>& casters, std::size_t first) const {
    // A mesh's submeshes are collected one after another; item by item, each is a caster of its own.
    std::size_t end = first + 1;
    while (_batching && end < casters.size() && casters[end].mesh == casters[first].mesh &&
           casters[end].model == casters[first].model)
        ++end;
    return end;
}

// Batch buffers live on from frame to frame, found by the batch's place in the frame. _shadowKey
// and _shadowMatrices must describe the casters from first up to end, and the shadow program must
// be in use.
void GlRenderer::drawShadowBatch(std::size_t batch, const std::vector<DrawItem>& casters, std::size_t first,
                                 std::size_t end) {
    // Batches arrive in order from 0, so a new one lies just past the last.
    if (batch == _shadowBatches.size()) {
        ShadowBatch& b = _shadowBatches.emplace_back();
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(ShadowVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShadowVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShadowVertex, caster)));
    }
    ShadowBatch& b = _shadowBatches[batch];
    glBindVertexArray(b.vao);
    if (b.key != _shadowKey) {
        // Other casters than last frame's: their vertices again, one copy a caster.
        b.key = _shadowKey;
        _shadowVertices.clear();
        _shadowIndices.clear();
        // The caster's place in uMatrices, carried as a float, which is exact for numbers this
        // small. It must count in the order the matrices were pushed.
        float caster = 0.0f;
        for (std::size_t k = first; k < end; caster += 1.0f) {
            const Mesh& mesh = *casters[k].mesh;
            // A mesh's indices count from its own first vertex. After a caster of 100 vertices,
            // index 4 of the next one becomes 104.
            const auto base = static_cast<std::uint32_t>(_shadowVertices.size());
            for (const Vec3& p : mesh.positions) _shadowVertices.push_back({p, caster});
            for (const std::size_t casterEnd = endOfCaster(casters, k); k < casterEnd; ++k) {
                const Mesh::SubMesh& sub = mesh.submeshes[casters[k].submesh];
                for (std::uint32_t i = 0; i < sub.indexCount; ++i)
                    _shadowIndices.push_back(base + mesh.indices[sub.firstIndex + i]);
            }
        }
        // The index buffer is already bound through b.vao; the vertex buffer is not part of that
        // state and must be bound by hand.
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_shadowVertices.size() * sizeof(ShadowVertex)),
                     _shadowVertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_shadowIndices.size() * sizeof(std::uint32_t)),
                     _shadowIndices.data(), GL_STATIC_DRAW);
        b.indexCount = static_cast<GLsizei>(_shadowIndices.size());
    }
    // Sent whether or not the buffers were refilled, as casters and camera may have moved.
    glUniformMatrix4fv(_shadow.matrices, static_cast<GLsizei>(_shadowMatrices.size()), GL_FALSE,
                       glm::value_ptr(_shadowMatrices.front()));
    glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
}

// Quads are drawn in list order with the depth test off, so later ones cover earlier ones.
void GlRenderer::drawUi(const UiDrawList& ui, int width, int height) {
    if (ui.quads.empty()) return;
    _uiVertices.clear();
    for (const UiQuad& q : ui.quads) {
        Vec2 p[4], uv[4];
        q.corners(p, uv);
        DynamicVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y, 0.0f}, uv[i], q.color};
        // Two triangles, 0-1-2 and 0-2-3, so the corners must come in order round the quad. The
        // draws below count on exactly six vertices a quad.
        _uiVertices.insert(_uiVertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    setCulling(false);
    setBlend(BlendMode::Alpha);
    upload(_uiStream, _uiVertices);
    // Pixels to clip space, origin bottom-left.
    const Mat4 ortho(Vec4(2.0f / width, 0, 0, 0), Vec4(0, 2.0f / height, 0, 0), Vec4(0, 0, 1, 0), Vec4(-1, -1, 0, 1));
    // Set directly: useFlatProgram would skip the matrix if the scene had left this program in
    // use, and the interface would be drawn through the camera.
    useProgram(_flatProgram.id());
    glUniformMatrix4fv(_flat.viewProj, 1, GL_FALSE, glm::value_ptr(ortho));
    glBindVertexArray(_uiStream.vao);
    // One draw per run of quads sharing a texture and a clip.
    std::size_t start = 0;
    // i runs one past the last quad so that the final run is drawn too. Textures A, A, B under one
    // clip give 12 vertices from 0, then 6 from 12.
    for (std::size_t i = 1; i <= ui.quads.size(); ++i) {
        const UiQuad& s = ui.quads[start];
        if (i < ui.quads.size() && ui.quads[i].texture == s.texture && ui.quads[i].clip == s.clip) continue;
        // The clip holds left, bottom, right and top in pixels, and a negative left means no clip.
        // GL refuses a negative width or height, so a clip turned inside out becomes an empty one.
        if (s.clip.x >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(s.clip.x), static_cast<GLint>(s.clip.y),
                      static_cast<GLsizei>(std::max(0.0f, s.clip.z - s.clip.x)),
                      static_cast<GLsizei>(std::max(0.0f, s.clip.w - s.clip.y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bindTexture(_textures->get(s.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((i - start) * 6));
        ++_stats.drawCalls;
        start = i;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Switches without looking at the mirror: callers that can skip ask first, since a skipped switch
// also means skipped uniforms.
void GlRenderer::useProgram(GLuint program) {
    _program = program;
    glUseProgram(program);
    ++_stats.stateChanges;
}

// Works on the active texture unit, which has to be unit 0.
void GlRenderer::bindTexture(GLuint id) {
    if (id == _boundTexture) return;
    _boundTexture = id;
    glBindTexture(GL_TEXTURE_2D, id);
    ++_stats.stateChanges;
}

// Cutout is taken as Opaque, as neither blends, so going from one to the other costs no state
// change.
void GlRenderer::setBlend(BlendMode mode) {
    const int blend = mode == BlendMode::Cutout ? static_cast<int>(BlendMode::Opaque) : static_cast<int>(mode);
    if (blend == _blend) return;
    _blend = blend;
    ++_stats.stateChanges;
    applyBlend(mode);
}

void GlRenderer::applyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // The alpha channel has its own factors, so that it adds up as coverage: 0.5 drawn
            // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the framebuffer's own alpha as it
            // was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void GlRenderer::setCulling(bool cullBack) {
    if (static_cast<int>(cullBack) == _culling) return;
    _culling = cullBack;
    ++_stats.stateChanges;
    if (cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

// Returns the framebuffer bound for reading with its top row first. The rows are turned over on
// the way from a second buffer: at height 4, image row 0 comes from GL row 3.
Image GlRenderer::readPixels(int width, int height) const {
    Image image(width, height);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {  // GL's first row is the bottom one
        std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                    image.rgba.data() + static_cast<std::size_t>(y) * stride);
    }
    // Cutout edges and clear colours can leave an alpha below 1 in the framebuffer; the image is
    // made opaque throughout.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace vx
