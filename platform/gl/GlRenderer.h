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
    };

    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the shaders for the current context; false with the reason when it cannot.
    bool init(bool gles, std::string& error);
    // One frame into a framebuffer of width x height pixels; ui may be null.
    void render(int width, int height, const UiDrawList* ui);
    // The framebuffer as drawn (before the swap), rows top to bottom, alpha opaque.
    Image readPixels(int width, int height) const;
    const Stats& stats() const { return _stats; }

private:
    struct MeshUniforms {
        GLint model, normalMatrix, viewProj, color, uv, lit, alphaCut, specular, sunDir, sunColor, skyAmbient,
            groundAmbient, cameraPos, fogColor, fog;
    };
    struct FlatUniforms {
        GLint viewProj;
    };
    struct ShadowUniforms {
        GLint matrix, color;
    };
    struct SkyUniforms {
        GLint invViewProj, useTexture, top, horizon, clouds;
    };

    void drawCamera(const RenderList& list);
    void drawMeshItem(const DrawItem& item);
    void drawDynamicItem(const DrawItem& item);
    void drawItems(const std::vector<DrawItem>& items, const RenderList& list, bool blended);
    void drawSky(const RenderList& list);
    void drawPlanarShadows(const RenderList& list);
    void drawUi(const UiDrawList& ui, int width, int height);
    void useMeshProgram(const RenderList& list);
    void useFlatProgram(const Mat4& viewProj);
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

    GlProgram _meshProgram, _flatProgram, _shadowProgram, _skyProgram;
    MeshUniforms _mesh{};
    FlatUniforms _flat{};
    ShadowUniforms _shadow{};
    SkyUniforms _sky{};
    std::unique_ptr<GlTextureCache> _textures;
    std::unique_ptr<GlMeshCache> _meshes;
    Stream _sceneStream, _uiStream;
    GLuint _emptyVao = 0;  // the sky's full-screen triangle needs no attributes
    GLuint _program = 0;   // in use now
    std::vector<Camera*> _cameras;
    RenderList _list;
    std::vector<DynamicVertex> _uiVertices;
    Stats _stats;
};

}  // namespace vx
