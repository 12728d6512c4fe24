/*
 * Each call to step() takes the next row of a fixed table, sets the GL state it names and draws
 * one triangle with it. The buffers, vertex arrays and textures for this are made on the first
 * call that draws, shared by the later ones and deleted in the call that draws the last row, or by
 * the destructor if that comes first. A SavedState on the stack brackets the work, so the renderer
 * finds its bindings and switches as it left them. All of it needs the renderer's GL context to be
 * current.
 */
#include "platform/gl/GlWarmUp.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace vx {

namespace {

// Each value picks a case in step(), which pairs the program with the vertex array that feeds it.
enum class Program { Mesh, Instanced, Flat, Shadow, Sky };
enum class Sampled { Repeat, Clamp, Plain, None };

// One way the renderer draws: a program with a blend, a depth and stencil state and a kind of
// texture (tiled or clamped, both smooth with mip levels, or a plain pixel).
struct Pairing {
    Program program;
    BlendMode blend;
    bool depthTest, depthWrite, stencil;
    Sampled texture;
};

// step() works through the rows from top to bottom, one a call, and done() takes the count from
// the table, so a row made of existing values needs no other change. A row has to match the state
// the renderer really draws with: a driver that builds variants by state gains nothing from a near
// match, and would build the real one later, in the frame that needs it.
constexpr Pairing kPairings[] = {
    // The scene's opaque surfaces: every mesh goes through the instanced program, alone or not.
    {Program::Instanced, BlendMode::Opaque, true, true, false, Sampled::Repeat},
    {Program::Instanced, BlendMode::Opaque, true, true, false, Sampled::Clamp},
    {Program::Instanced, BlendMode::Opaque, true, true, false, Sampled::Plain},
    // The sky, with its own texture or its colours, and the clouds' noise.
    {Program::Sky, BlendMode::Opaque, true, false, false, Sampled::Clamp},
    {Program::Sky, BlendMode::Opaque, true, false, false, Sampled::Plain},
    // The markings on the ground and the transparent surfaces.
    {Program::Mesh, BlendMode::Alpha, true, false, false, Sampled::Repeat},
    {Program::Mesh, BlendMode::Alpha, true, false, false, Sampled::Clamp},
    {Program::Mesh, BlendMode::Alpha, true, false, false, Sampled::Plain},
    {Program::Mesh, BlendMode::Additive, true, false, false, Sampled::Clamp},
    {Program::Mesh, BlendMode::Additive, true, false, false, Sampled::Plain},
    // The shadows on the pitch, each pixel darkened once through the stencil.
    {Program::Shadow, BlendMode::Alpha, true, false, true, Sampled::None},
    // Trails and particles.
    {Program::Flat, BlendMode::Alpha, true, false, false, Sampled::Clamp},
    {Program::Flat, BlendMode::Alpha, true, false, false, Sampled::Plain},
    {Program::Flat, BlendMode::Additive, true, false, false, Sampled::Clamp},
    {Program::Flat, BlendMode::Additive, true, false, false, Sampled::Plain},
    // The widgets on top.
    {Program::Flat, BlendMode::Alpha, false, false, false, Sampled::Clamp},
    {Program::Flat, BlendMode::Alpha, false, false, false, Sampled::Plain},
    {Program::Flat, BlendMode::Alpha, false, false, false, Sampled::Repeat},
};

// The GL state the warm-up touches, put back as it was afterwards.
struct SavedState {
    // The switches are GLboolean because glIsEnabled returns that. The values below are GLint
    // because glGetIntegerv writes that, hence the casts back to GLenum and GLuint when they are
    // restored.
    GLboolean depthTest, stencilTest, blend, scissor, depthWrite;
    GLint depthFunc, stencilFunc, stencilRef, stencilValueMask, stencilFail, stencilDepthFail, stencilPass;
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha;
    GLint scissorBox[4];
    GLint program, vao, arrayBuffer, activeTexture, texture0, texture1;

    // Reads the state without changing it, except that texture unit 0 is left active. The texture
    // uploads in makeResources() bind to the active unit, so they fall on a unit whose binding has
    // been saved.
    SavedState() {
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        stencilTest = glIsEnabled(GL_STENCIL_TEST);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetIntegerv(GL_STENCIL_FUNC, &stencilFunc);
        glGetIntegerv(GL_STENCIL_REF, &stencilRef);
        glGetIntegerv(GL_STENCIL_VALUE_MASK, &stencilValueMask);
        glGetIntegerv(GL_STENCIL_FAIL, &stencilFail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &stencilDepthFail);
        glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &stencilPass);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // The active unit is read before the switches below, which would overwrite it. A texture
        // binding belongs to a unit and can only be queried while that unit is active.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture1);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture0);
    }
    // Runs on each way out of step() after the state was saved, and after release() in the last
    // step, so the renderer's objects are bound again once the warm-up's own are gone.
    ~SavedState() {
        const auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_DEPTH_TEST, depthTest);
        set(GL_STENCIL_TEST, stencilTest);
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        glDepthMask(depthWrite);
        glDepthFunc(static_cast<GLenum>(depthFunc));
        glStencilFunc(static_cast<GLenum>(stencilFunc), stencilRef, static_cast<GLuint>(stencilValueMask));
        glStencilOp(static_cast<GLenum>(stencilFail), static_cast<GLenum>(stencilDepthFail),
                    static_cast<GLenum>(stencilPass));
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vao));
        // The array buffer binding is not part of a vertex array object, so binding the old vertex
        // array does not bring it back.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture1));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture0));
        // Comes last, because the two texture bindings above each had to select their own unit
        // first.
        glActiveTexture(static_cast<GLenum>(activeTexture));
    }
};

// Attribute arrays laid out as the renderer's: a mesh's position, normal and texture coordinate;
// an instance's model and normal matrices; a shadow vertex's position and caster; a dynamic
// vertex's position, texture coordinate and colour.
void meshAttributes() {
    // Eight floats a vertex: 3 for position, 3 for normal and 2 for texture coordinate, starting
    // at floats 0, 3 and 6.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
}

// A matrix attribute takes one location for each column, so this sets `columns` locations from
// `first` on. The model matrix, first 3 with 4 columns, takes locations 3 to 6, and the normal
// matrix, first 7 with 3 columns, takes 7 to 9. Column c starts c * rows floats after offset: the
// normal matrix's last column is at float 16 + 2 * 3 = 22 of the instance.
void matrixAttributes(GLuint first, GLint rows, GLint columns, GLsizei stride, std::size_t offset) {
    for (GLint c = 0; c < columns; ++c) {
        const auto at = first + static_cast<GLuint>(c);
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, rows, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + static_cast<std::size_t>(c * rows) * sizeof(float)));
        // A divisor of 1 moves on once an instance instead of once a vertex, so the three corners
        // share one matrix.
        glVertexAttribDivisor(at, 1);
    }
}

// Makes an opaque white square texture and leaves it bound to the active unit. The caller owns the
// name. A smooth one of size 4 gets levels of 4, 2 and 1 pixels.
GLuint smallTexture(bool repeat, bool smooth, int size) {
    Texture t;
    t.image = Image(size, size);
    for (auto& b : t.image.rgba) b = 255;
    t.repeat = repeat;
    t.smooth = smooth;
    GLuint id = 0;
    glGenTextures(1, &id);
    GlTextureCache::upload(id, t);
    return id;
}

}  // namespace

// Has GL names to delete only when the warm-up was cut short between its first and last pairing,
// and then the context must still be current.
GlWarmUp::~GlWarmUp() { release(); }

// True once the last row has been drawn, and from then on, as _next never goes back.
bool GlWarmUp::done() const { return _next >= static_cast<int>(std::size(kPairings)); }

// Changes the buffer, vertex array and texture bindings without restoring them, so step() calls it
// only with a SavedState in place.
void GlWarmUp::makeResources() {
    // Zeros: every corner of every triangle at one point, every matrix nothing.
    const std::vector<float> zeros(64, 0.0f);
    // 64 floats cover the largest read from either buffer: three flat vertices take 3 * 9 = 27,
    // three mesh vertices 3 * 8 = 24, and one instance 16 + 9 = 25. Drawing more vertices or
    // instances would need larger buffers.
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size() * sizeof(float)), zeros.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size() * sizeof(float)), zeros.data(), GL_STATIC_DRAW);

    // One vertex array for each vertex layout, and an empty one for the sky, which reads no
    // attributes.
    for (GLuint* vao : {&_meshVao, &_instancedVao, &_shadowVao, &_flatVao, &_emptyVao}) glGenVertexArrays(1, vao);
    for (const GLuint vao : {_meshVao, _instancedVao}) {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        meshAttributes();
    }
    // glVertexAttribPointer records the array buffer bound when it is called, so the matrices need
    // this buffer bound first. The mesh attributes set above keep reading _vertices.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBindVertexArray(_instancedVao);
    matrixAttributes(3, 4, 4, 25 * sizeof(float), 0);                  // model
    matrixAttributes(7, 3, 3, 25 * sizeof(float), 16 * sizeof(float));  // normal
    glBindVertexArray(_shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glEnableVertexAttribArray(0);
    // Four floats a vertex: 3 for the position and 1 for the caster.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Nine floats a vertex: position at float 0, texture coordinate at 3 and colour at 5.
    constexpr GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));

    // Uploaded as the renderer uploads its own, so they sample alike.
    _repeat = smallTexture(true, true, 4);
    _clamp = smallTexture(false, true, 4);
    _plain = smallTexture(true, false, 1);
}

// Deletes whatever is held and sets the names to 0, so a second call finds nothing and makes no GL
// call. That is what the destructor meets after a finished warm-up.
void GlWarmUp::release() {
    for (GLuint* b : {&_vertices, &_instances})
        if (*b) glDeleteBuffers(1, b);
    for (GLuint* vao : {&_meshVao, &_instancedVao, &_shadowVao, &_flatVao, &_emptyVao})
        if (*vao) glDeleteVertexArrays(1, vao);
    for (GLuint* t : {&_repeat, &_clamp, &_plain})
        if (*t) glDeleteTextures(1, t);
    _vertices = _instances = _meshVao = _instancedVao = _shadowVao = _flatVao = _emptyVao = 0;
    _repeat = _clamp = _plain = 0;
}

// The first kFirstFrame calls only count. With 10, the eleventh call draws row 0 and each later
// call one more row. After the last row done() returns first, so later calls touch no GL state.
void GlWarmUp::step(GlRenderer& renderer) {
    // The first frames are the start's and the logo's first pictures and letters, which have
    // uploads of their own.
    if (done() || _frame++ < kFirstFrame) return;
    // Must come before makeResources(), which already changes bindings.
    const SavedState saved;
    // _vertices stands for the whole set, since makeResources() and release() handle all of it
    // together.
    if (!_vertices) makeResources();
    const Pairing& p = kPairings[_next++];
    const GlRenderer::Programs programs = renderer.programs();

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    p.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(p.depthWrite ? GL_TRUE : GL_FALSE);
    if (p.stencil) {
        glEnable(GL_STENCIL_TEST);
        // Passes where the stencil is still 0 and then raises it to 1, so a second triangle over
        // the same pixel would fail the test.
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    GlRenderer::applyBlend(p.blend);
    // Sampled::None ends up with the plain pixel, so unit 0 has a complete texture bound for that
    // row too.
    const GLuint texture = p.texture == Sampled::Repeat ? _repeat : p.texture == Sampled::Clamp ? _clamp : _plain;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    switch (p.program) {
        case Program::Mesh:
            glUseProgram(programs.mesh);
            glBindVertexArray(_meshVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case Program::Instanced:
            glUseProgram(programs.meshInstanced);
            glBindVertexArray(_instancedVao);
            // The instanced call is used even for a single instance, since the matrices come from
            // per-instance attributes.
            glDrawArraysInstanced(GL_TRIANGLES, 0, 3, 1);
            break;
        case Program::Shadow:
            glUseProgram(programs.shadow);
            glBindVertexArray(_shadowVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case Program::Flat:
            glUseProgram(programs.flat);
            glBindVertexArray(_flatVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case Program::Sky:
            // Its one triangle covers the screen: the one-pixel scissor keeps it to a pixel the
            // frame's clear paints over.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, _repeat);
            glActiveTexture(GL_TEXTURE0);
            glUseProgram(programs.sky);
            // A core profile context refuses to draw without a vertex array object, even when no
            // attribute is enabled.
            glBindVertexArray(_emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
    }
    // Frees everything in the same call as the last draw. Deleting objects that are still bound
    // resets those bindings to 0, and `saved` then puts the renderer's back.
    if (done()) release();
}

}  // namespace vx
