#pragma once

#include "platform/gl/GlApi.h"

#include <string>

namespace vx {

// A linked vertex + fragment shader pair. Sources are written in the common subset of GLSL ES 3.00
// and GLSL 3.30 and get the version line of the context they run in.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's log in error when a stage fails.
    bool build(bool gles, const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint id() const { return _id; }
    GLint uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id = 0;
};

}  // namespace vx
