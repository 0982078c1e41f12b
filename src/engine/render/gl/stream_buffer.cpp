/*
 * Sends triangles to the GPU and draws them. The vertex array remembers the attribute layout and
 * the index buffer, so each method binds it first, and data has to be uploaded before a draw can
 * read it.
 */
#include "engine/render/gl/stream_buffer.h"

#include <cstring>

namespace engine {
namespace {

/// The buffer only ever grows: asking for another size each frame makes the driver allocate each frame.
void Fill(GLenum target, GLsizeiptr& room, std::span<const std::byte> bytes) {
    const GLsizeiptr size = std::ssize(bytes);
    // Mapping a range of zero bytes is an error in OpenGL.
    if (size == 0) return;
    // Reserves double: 600 bytes into an empty buffer reserve 1200, so 1000 fit the next time,
    // while 1300 reserve 2600.
    if (size > room) glBufferData(target, room = size * 2, nullptr, GL_STREAM_DRAW);
    // Invalidating lets the driver hand out fresh memory rather than wait for draws that still
    // read the old contents.
    if (void* mapped = glMapBufferRange(target, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(mapped, bytes.data(), bytes.size());
        glUnmapBuffer(target);
    }
}

}  // namespace

StreamBuffer::StreamBuffer(size_t stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(mLayout);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void StreamBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(mLayout);
    // Unlike the index buffer, this binding is not part of the vertex array, so it is made anew.
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    Fill(GL_ARRAY_BUFFER, mVertexRoom, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mIndexRoom, std::as_bytes(indices));
}

void StreamBuffer::DrawIndexed(size_t firstIndex, size_t count) const {
    glBindVertexArray(mLayout);
    // The offset counts bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

void StreamBuffer::Draw(size_t firstVertex, size_t count) const {
    glBindVertexArray(mLayout);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(count));
}

}  // namespace engine
