/*
 * Computes smooth normals by adding up triangle normals at their shared vertices.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, which does the weighting.
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    // A zero sum has no direction to normalise.
    for (Vertex& vertex : vertices) vertex.normal = SqrLength(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
}

}  // namespace engine
