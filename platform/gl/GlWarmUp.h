#pragma once

#include "platform/gl/GlApi.h"

namespace vx {

class GlRenderer;

// A software GL driver builds a shader variant on the first draw of each program with each blend,
// depth, stencil and texture-sampling state, some milliseconds each, in the frame that first needs
// it (the duel's first frame met a dozen). This draws each pairing the renderer uses once, one a
// frame, in the logo's frames after its first few, before the frame's own drawing: a triangle
// that covers no pixel (its corners all at one point, inside a one-pixel scissor the frame's clear
// then paints over), so nothing of it is ever seen.
class GlWarmUp {
public:
    static constexpr int kFirstFrame = 10;  // frames left alone first

    GlWarmUp() = default;
    ~GlWarmUp();
    GlWarmUp(const GlWarmUp&) = delete;
    GlWarmUp& operator=(const GlWarmUp&) = delete;

    // Before the renderer's frame: the next pairing, from frame kFirstFrame on, until all are done.
    void step(GlRenderer& renderer);
    bool done() const;

private:
    void makeResources();
    void release();

    int _frame = 0;   // frames seen
    int _next = 0;    // the next pairing to draw
    GLuint _vertices = 0, _instances = 0;  // zeros: every corner at one point
    GLuint _meshVao = 0, _instancedVao = 0, _shadowVao = 0, _flatVao = 0, _emptyVao = 0;
    GLuint _repeat = 0, _clamp = 0, _plain = 0;  // tiled and clamped smooth textures, a plain pixel
};

}  // namespace vx
