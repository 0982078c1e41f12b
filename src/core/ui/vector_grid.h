#pragma once

#include <memory>
#include <vector>

#include "core/ui/vector_grid_point.h"
#include "engine/render/mesh.h"

namespace core {

/// A flat sheet of masses and springs, in its node's x-y plane, that ripples and takes colour where it is pushed.
/// It is shown by the node's mesh renderer.
class VectorGrid : public Component {
public:
    int m_GridWidth = 16;  ///< points; a change rebuilds the grid in the next frame
    int m_GridHeight = 16;
    float m_GridScale = 0.1f;  ///< between neighbours
    float m_VectorGridPointMass = 1;
    float m_VelocityDamping = 0.98f;
    float m_SpringStiffness = 0.28f;
    float m_SpringDamping = 0.06f;
    float m_EdgeSpringStiffness = 1;
    float m_EdgeSpringDamping = 0.1f;
    bool m_ClampEdges = false;
    float m_LooseSpringStiffness = 0.002f;
    float m_LooseSpringDamping = 0.002f;
    int m_LooseSpringInterval = 3;  ///< every so many rows and columns are weakly tied to their homes; 0: none
    float m_RestDistanceScalar = 1;
    bool m_CalculateNormals = false;

    /// Pushes the points within `radius`, in the grid's own units, away from a place: the nearer, the harder.
    void AddGridForce(Vec3 worldPosition, float force, float radius, Color color, bool hasColor);
    /// The same, along one direction of the grid's space.
    void AddGridForce(Vec3 worldPosition, Vec3 force, float radius, Color color, bool hasColor);
    /// Puts every point at rest in its place.
    void Reset();

    /// There are points from the first frame on.
    VectorGridPoint& Point(int column, int row) { return m_VectorGridPoints.at(Index(column, row)); }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2i WantedSize() const { return glm::max(Vec2i(m_GridWidth, m_GridHeight), 0); }
    uint32_t Index(int column, int row) const { return static_cast<uint32_t>(column * mSize.y + row); }
    void Build();
    void ConnectSprings(int column, int row);
    void BuildMesh();
    void CopyToMesh();
    void Push(Vec3 worldPosition, float outward, Vec3 along, float radius, std::optional<Color> color);

    Vec2i mSize;  // that the points were made for
    std::vector<VectorGridPoint> m_VectorGridPoints;
    std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
};

/// Pushes a grid from its own position in every frame.
class VectorGridForce : public Component {
public:
    Ref<VectorGrid> m_VectorGrid;
    float m_ForceScale = 0;
    bool m_Directional = false;
    Vec3 m_ForceDirection;
    float m_Radius = 0;
    Color m_Color;
    bool m_HasColor = false;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

}  // namespace core
