#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/gl_object.h"

namespace engine {

/// Triangles that are sent anew for every picture.
class StreamBuffer {
public:
    struct Attribute {
        GLint count;
        GLenum type;  ///< integers arrive normalised
        size_t offset;
    };

    /// The attributes take the locations 0, 1, 2 ...
    StreamBuffer(size_t stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices = {}) {
        UploadBytes(std::as_bytes(vertices), indices);
    }

    void DrawIndexed(size_t firstIndex, size_t count) const;
    /// Three vertices to a triangle.
    void Draw(size_t firstVertex, size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GlVertexArray mLayout;
    GlBuffer mVertices, mIndices;
    GLsizeiptr mVertexRoom = 0, mIndexRoom = 0;  ///< bytes
};

}  // namespace engine
