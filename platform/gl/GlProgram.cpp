/*
 * Compiles a vertex and a fragment shader, links them into one program and owns the result. A
 * failure at either step puts the driver's log in the caller's error string and leaves no GL
 * objects from that attempt behind.
 */
#include "platform/gl/GlProgram.h"

#include <algorithm>
#include <vector>

namespace vx {

namespace {

// A shader's or a program's info log.
template <class GetLength, class GetLog>
std::string infoLog(GLuint id, GetLength getLength, GetLog getLog) {
    // The reported length includes the closing zero and is 0 when there is no log; at least one
    // zeroed char keeps the result a valid empty string.
    GLint length = 0;
    getLength(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    getLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum stage, bool gles, const char* source, std::string& error) {
    const char* header =
        gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // GLSL wants the version line before any other code, so the header goes first and the source
    // must not carry its own.
    const char* parts[] = {header, source};
    const GLuint s = glCreateShader(stage);
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + infoLog(s, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

bool GlProgram::build(bool gles, const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, gles, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, gles, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader link: " + infoLog(_id, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(_id);
        // Back to 0 so the destructor doesn't delete the program again.
        _id = 0;
        return false;
    }
    return true;
}

}  // namespace vx
