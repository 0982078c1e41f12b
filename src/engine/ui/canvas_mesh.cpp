/*
 * Collects a graphic's triangles and groups them into runs by paint. Polygons and quads both pass
 * through `AddFan`, which keeps the sum of the run counts equal to the number of vertices; readers
 * split the vertices by those counts.
 */
#include "engine/ui/canvas_mesh.h"

namespace engine {
namespace {

void AddFan(CanvasMesh& mesh, std::span<const CanvasVertex> corners, const Paint& paint) {
    if (corners.size() < 3) return;
    // Only the last run can be extended, since runs follow the order of drawing.
    if (mesh.runs.empty() || mesh.runs.back().paint != paint) mesh.runs.push_back({paint});
    for (size_t i = 2; i < corners.size(); ++i)
        mesh.vertices.insert(mesh.vertices.end(), {corners[0], corners[i - 1], corners[i]});
    // Five corners make three triangles, so 9 vertices.
    mesh.runs.back().count += 3 * (corners.size() - 2);
}

}  // namespace

void CanvasMesh::Clear() {
    vertices.clear();
    runs.clear();
    ink = {};
}

void CanvasMesh::AddPolygon(std::span<const CanvasVertex> corners, const Paint& paint) {
    AddFan(*this, corners, paint);
    for (const CanvasVertex& corner : corners) ink.Add(Vec3(corner.position, 0));
}

void CanvasMesh::AddQuad(const Rect& rect, const Rect& uv, const CanvasVertex& look, const Paint& paint,
                         float inkInset) {
    AddFan(*this, QuadCorners(rect, uv, look), paint);
    // Two opposite corners are enough for the box. A quad from 0 to 10 with an inset of 2 has ink
    // from 2 to 8.
    ink.Add(Vec3(rect.min + inkInset, 0));
    ink.Add(Vec3(rect.Max() - inkInset, 0));
}

std::array<CanvasVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, const CanvasVertex& look) {
    const auto corner = [&](Vec2 share) {
        CanvasVertex vertex = look;
        vertex.position = rect.min + rect.size * share;
        vertex.uv = uv.min + uv.size * share;
        return vertex;
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace engine
