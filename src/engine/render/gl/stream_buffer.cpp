#include "engine/render/gl/stream_buffer.h"

namespace engine {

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
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void StreamBuffer::DrawIndexed(size_t firstIndex, size_t count) const {
    glBindVertexArray(mLayout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

void StreamBuffer::Draw(size_t firstVertex, size_t count) const {
    glBindVertexArray(mLayout);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(count));
}

}  // namespace engine
