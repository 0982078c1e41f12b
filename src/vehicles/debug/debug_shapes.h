#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// Plain shapes in world space that show a developer what is otherwise invisible. They stay until `Clear`.
class DebugShapes : public Drawable {
public:
    void Clear() { mMesh = {}; }
    /// Solid, with three darker rings around it.
    void Sphere(Vec3 center, float radius, Color color);
    void Cube(Vec3 center, float side, Color color);
    void Line(Vec3 from, Vec3 to, Color color);

    Bounds WorldBounds() const override { return mMesh.bounds; }
    void Submit(DrawList& list) const override;

private:
    void Box(Vec3 center, Quat rotation, Vec3 size, Color color);
    /// `normalOrigin` is the point that the corners face away from.
    void Quad(const std::array<Vec3, 4>& corners, Vec3 normalOrigin, Color color);

    Mesh mMesh;
};

}  // namespace vehicles
