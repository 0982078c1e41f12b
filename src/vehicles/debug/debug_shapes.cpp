/*
 * Collects every shape as quads in a single world-space mesh, which is submitted whole. Cubes and
 * lines are both boxes, a line being a very thin one, and a sphere is a grid of patches. Each call
 * only appends, so a shape that moves needs a `Clear` before it is drawn again.
 */
#include "vehicles/debug/debug_shapes.h"

#include "engine/render/draw_list.h"

namespace vehicles {
namespace {

constexpr float kStep = 22.5f;  // degrees between the corners of a sphere or a ring
constexpr float kLineWidth = 0.012f;

}  // namespace

void DebugShapes::Sphere(Vec3 center, float radius, Color color) {
    const auto at = [&](float pitch, float yaw) { return center + Euler(pitch, yaw, 0) * kForward * radius; };
    const Color wire = Lerp(color, kBlack, 0.5f);
    for (float angle = 0; angle < 360; angle += kStep) {
        const float next = angle + kStep;
        // A sphere has 360 / 22.5 = 16 slices of 180 / 22.5 = 8 patches. At the poles two corners
        // of a patch meet, which leaves a triangle.
        for (float pitch = -90; pitch < 90; pitch += kStep)
            Quad({at(pitch, angle), at(pitch + kStep, angle), at(pitch + kStep, next), at(pitch, next)}, center, color);
        Line(at(0, angle), at(0, next), wire);
        // Here `angle` serves as the pitch and runs through the full 360 degrees, so one yaw is
        // enough for a whole ring.
        for (const float yaw : {0.f, 90.f}) Line(at(angle, yaw), at(next, yaw), wire);
    }
}

void DebugShapes::Cube(Vec3 center, float side, Color color) {
    Box(center, kIdentity, Vec3(side), color);
}

void DebugShapes::Line(Vec3 from, Vec3 to, Color color) {
    Box((from + to) / 2.f, FromToRotation(kForward, to - from), {kLineWidth, kLineWidth, Distance(from, to)}, color);
}

void DebugShapes::Box(Vec3 center, Quat rotation, Vec3 size, Color color) {
    const auto at = [&](Vec3 corner) { return center + rotation * (corner * size / 2.f); };
    for (const Vec3 out : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        // Shifting the components gives an axis at right angles to `out`: (1, 0, 0) yields u = (0,
        // 0, 1) and v = (0, -1, 0).
        const Vec3 u(out.y, out.z, out.x), v = Cross(out, u);
        Quad({at(out - u - v), at(out + u - v), at(out + u + v), at(out - u + v)}, center, color);
    }
}

void DebugShapes::Quad(const std::array<Vec3, 4>& corners, Vec3 normalOrigin, Color color) {
    // Indices count from the start of the whole mesh, so this must be read before the corners are
    // added. The second quad gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(mMesh.vertices.size());
    for (const Vec3 corner : corners) {
        mMesh.vertices.push_back({.position = corner, .normal = Normalized(corner - normalOrigin), .color = color});
        mMesh.bounds.Add(corner);
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mMesh.indices.push_back(first + corner);
}

void DebugShapes::Submit(DrawList& list) const {
    list.AddMesh(mMesh, Material{.twoSided = true}, Mat4(1));
}

}  // namespace vehicles
