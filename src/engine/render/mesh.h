#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;
};

/// Indexed triangles, clockwise when seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;

    /// Smooth: each vertex takes the area-weighted mean of its triangles.
    void RecalculateNormals();
    void RecalculateBounds() {
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    }
};

}  // namespace engine
