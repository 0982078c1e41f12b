#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// From the resources `path`.vert and `path`.frag, each after the version, the precision and `defines`.
    /// Raises an error with the compiler's message.
    explicit Program(std::string_view path, std::string_view defines = "");
    ~Program() { glDeleteProgram(mName); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(mName); }

    // These need the program in use. A uniform that it lacks is ignored.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
    void SetRgb(const char* name, Color color) const { glUniform3f(Find(name), color.r, color.g, color.b); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(mName, name); }

    GLuint mName;
};

}  // namespace engine
