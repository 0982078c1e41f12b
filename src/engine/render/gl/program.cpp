/*
 * Builds a GL program from two shader resources by compiling and attaching each stage, then
 * linking; a failure of either step throws with the driver's log.
 */
#include "engine/render/gl/program.h"

#include "engine/base/error.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view path, std::string_view extension, std::string_view defines) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                           Resources::Read(path, extension));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.
    // Thrown last, so that the shader is already marked for deletion, whether it compiled or not.
    if (compiled == GL_FALSE) throw Error("{}.{}: {}", path, extension, log.data());
}

}  // namespace

Program::Program(std::string_view path, std::string_view defines) : mName(glCreateProgram()) {
    Attach(mName, GL_VERTEX_SHADER, path, "vert", defines);
    Attach(mName, GL_FRAGMENT_SHADER, path, "frag", defines);
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    InfoLog log{};
    glGetProgramInfoLog(mName, log.size(), nullptr, log.data());
    throw Error("{}: {}", path, log.data());
}

}  // namespace engine
