#pragma once

#include "platform/gl/GlApi.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/render/Image.h"
#include "platform/render/RenderList.h"

namespace vx {

struct UiDrawList;

// Draws the live runtime's scene into the current GL framebuffer: for each active camera the opaque
// surfaces, the sky, the shadows on the pitch, the transparent surfaces, trails and particles; then
// the 2D layer on top. Lighting is one sun with sky and ground ambient and a soft highlight, with
// haze in the distance. Needs a current context (GlWindow).
class GlRenderer {
public:
    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        std::size_t triangles = 0;
        int stateChanges = 0;          // programs, textures, blending and culling switched
        std::size_t textureBytes = 0;  // held by the GPU after the frame, mip levels included
    };

    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shaders for the current context; false with the reason when it cannot.
    bool init(bool gles, std::string& error);
    // Alike copies of a mesh drawn in one instanced draw, the opaque draws in an order of their own,
    // many shadows in one draw (on by default); off draws every item on its own in the list's order,
    // for proving both give the same picture.
    void setBatching(bool on) { _batching = on; }
    // One frame into a framebuffer of width x height pixels; ui may be null.
    void render(int width, int height, const UiDrawList* ui);
    // Frees at once the GPU copies of the textures the frame just drawn did not use, for the first
    // frame of a new scene: the old scene's stay otherwise for a while after their last draw, and
    // the two scenes' pictures held at once made the run's peak memory.
    void freeTexturesNotDrawn() { _textures->freeUnusedInLastFrame(); }
    // The framebuffer as drawn (before the swap), rows top to bottom, alpha opaque.
    Image readPixels(int width, int height) const;
    const Stats& stats() const { return _stats; }
    // The GPU copies of the textures, for uploads made ahead of the frame that draws them.
    GlTextureCache& textures() { return *_textures; }
    // Puts GL's blending as a material's blend mode asks (cutout draws as opaque: its shader cuts
    // the pixels); for drawing each way ahead of need too (GlWarmUp).
    static void applyBlend(BlendMode mode);
    // The shader programs, for drawing with each of them ahead of need (GlWarmUp).
    struct Programs {
        GLuint mesh, meshInstanced, flat, shadow, sky;
    };
    Programs programs() const {
        return {_meshProgram.id(), _meshInstancedProgram.id(), _flatProgram.id(), _shadowProgram.id(), _skyProgram.id()};
    }

    // A draw's box carried into the world by its matrix: centre and three half-edges.
    struct Solid {
        Vec3 center{0.0f};
        Vec3 halfEdge[3]{};
        bool known = false;  // dynamic triangles have none: they may be anywhere
    };

private:
    struct MeshUniforms {
        GLint model, normalMatrix, viewProj, color, uv, lit, alphaCut, specular, sunDir, sunColor, skyAmbient,
            groundAmbient, cameraPos, fogColor, fog;
    };
    struct FlatUniforms {
        GLint viewProj;
    };
    struct ShadowUniforms {
        GLint color, matrices;
    };
    struct SkyUniforms {
        GLint invViewProj, useTexture, top, horizon, clouds;
    };

    void uploadTextures(const RenderList& list);
    void uploadTextures(const UiDrawList& ui);
    void drawCamera(const RenderList& list);
    // firstVertex: where each item's dynamic triangles start in the uploaded stream.
    void drawOpaqueItems(const std::vector<DrawItem>& items, const std::uint32_t* firstVertex, const RenderList& list);
    void drawBlendedItems(const std::vector<DrawItem>& items, const std::uint32_t* firstVertex, const RenderList& list);
    void layOutDynamic(const RenderList& list);
    // Calls visit(b) for every later opaque item b that can meet item a at one depth.
    template <typename Visit>
    void forEachLaterPartner(std::uint32_t a, Visit&& visit) const;
    bool leadsTo(std::uint32_t from, std::uint32_t to);
    void setMaterial(const Material& m, const MeshUniforms& u);
    void drawMeshItem(const DrawItem& item);
    void drawMeshInstances(const DrawItem& item, std::uint32_t first, std::uint32_t count);
    void drawDynamicItem(const DrawItem& item, std::uint32_t first, std::uint32_t count);
    void drawSky(const RenderList& list);
    void drawPlanarShadows(const RenderList& list);
    std::size_t endOfCaster(const std::vector<DrawItem>& casters, std::size_t first) const;
    void drawShadowBatch(std::size_t batch, const std::vector<DrawItem>& casters, std::size_t first, std::size_t end);
    void drawUi(const UiDrawList& ui, int width, int height);
    void useMeshProgram(const RenderList& list, bool instanced = false);
    void useFlatProgram(const Mat4& viewProj);
    void useProgram(GLuint program);
    void bindTexture(GLuint id);  // on unit 0
    void setBlend(BlendMode mode);
    void setCulling(bool cullBack);
    // Vertices made each frame. The scene's and the widgets' go into buffers of their own: refilling a
    // buffer the frame has drawn from makes a software driver finish that drawing first.
    struct Stream {
        GLuint vao = 0, vbo = 0;
        GLsizeiptr capacity = 0;  // bytes
    };
    static void makeStream(Stream& s);
    static void upload(Stream& s, const std::vector<DynamicVertex>& vertices);

    GlProgram _meshProgram, _meshInstancedProgram, _flatProgram, _shadowProgram, _skyProgram;
    MeshUniforms _mesh{}, _meshInstanced{};
    FlatUniforms _flat{};
    ShadowUniforms _shadow{};
    SkyUniforms _sky{};
    std::unique_ptr<GlTextureCache> _textures;
    std::unique_ptr<GlMeshCache> _meshes;
    Stream _sceneStream, _uiStream;
    std::vector<DynamicVertex> _dynamicVertices;  // the camera's, as uploaded
    std::vector<std::uint32_t> _firstVertex;      // per item of its opaque, ground and transparent lists
    GLuint _emptyVao = 0;  // the sky's full-screen triangle needs no attributes
    // The flattened shadows are drawn from buffers holding their casters' vertices, each vertex
    // naming its caster; a buffer is remade only when its casters change.
    struct ShadowVertex {
        Vec3 position;
        float caster;  // which of the draw's matrices
    };
    struct ShadowBatch {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::vector<std::uint64_t> key;  // per caster its mesh's serial and version, its submeshes, ~0
    };
    std::vector<ShadowBatch> _shadowBatches;
    std::vector<std::uint64_t> _shadowKey;  // the casters of the draw being made
    std::vector<ShadowVertex> _shadowVertices;
    std::vector<std::uint32_t> _shadowIndices;
    std::vector<Mat4> _shadowMatrices;
    struct MeshInstance {
        Mat4 model;
        glm::mat3 normal;
    };
    GLuint _meshInstances = 0;  // the opaque draws' matrices
    std::vector<MeshInstance> _meshInstanceData;
    // Per opaque item of the camera's list. Which later items it can meet at one depth (bit rows of
    // _words words each), where it can touch the screen, where it stands, and how close another
    // surface can come without meeting it there (metres).
    static constexpr std::uint32_t kNoItem = ~0u;
    std::uint32_t _words = 0;
    std::vector<std::uint64_t> _meets;
    std::vector<Vec4> _screenBoxes;
    std::vector<Solid> _solids;
    std::vector<float> _depthGaps;
    // The group of alike copies it is drawn in (named by its first item) and the group's next and
    // last items; for a group, how many of its earlier partners are still to draw, and where its
    // instances start and how many.
    std::vector<std::uint32_t> _groupOf, _nextMember, _lastMember, _waiting, _firstInstance, _instanceCount;
    std::vector<std::uint32_t> _drawOrder;  // groups
    std::vector<std::uint32_t> _visited, _stack;  // the search for paths between groups
    std::uint32_t _stamp = 0;
    float _near = 0.1f;               // the camera's near plane, metres
    GLuint _program = 0;   // in use now
    // The state last set this frame, so unchanged state is not set again; -1 or 0: not yet.
    int _blend = -1, _culling = -1;
    GLuint _boundTexture = 0;
    bool _batching = true;
    std::vector<Camera*> _cameras;
    RenderList _list;
    std::vector<DynamicVertex> _uiVertices;
    Stats _stats;
};

}  // namespace vx
