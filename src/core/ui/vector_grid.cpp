/*
 * Simulates a sheet of point masses on springs and draws it as a mesh. In a frame the springs
 * first turn positions into forces, then the points move, then positions and colours are copied to
 * the vertices. Points, vertices and triangle indices share one numbering, column by column. A
 * push only changes a point's pending force, damping and target colour, so it shows after the next
 * step. Springs hold the addresses of points, so the point list changes only in a full rebuild,
 * which makes the mesh anew too.
 */
#include "core/ui/vector_grid.h"

#include "engine/render/mesh_renderer.h"

namespace core {
namespace {

using SpringType = VectorGridSpring::GridSpringType;

// Applied once per push to the share of velocity a point keeps: the default 0.98 becomes 0.588 for
// that frame.
constexpr float kPushedDamping = 0.6f;

}  // namespace

void VectorGrid::AddGridForce(Vec3 worldPosition, float force, float radius, Color color, bool hasColor) {
    Push(worldPosition, force, kZero, radius, hasColor ? std::optional(color) : std::nullopt);
}

void VectorGrid::AddGridForce(Vec3 worldPosition, Vec3 force, float radius, Color color, bool hasColor) {
    Push(worldPosition, 0, force, radius, hasColor ? std::optional(color) : std::nullopt);
}

void VectorGrid::Reset() {
    for (int column = 0; column < mSize.x; ++column) {
        for (int row = 0; row < mSize.y; ++row) {
            // With 16 points at a scale of 0.1, the homes run from -0.8 to 0.7 on each axis.
            const Vec2 home = (Vec2(column, row) - Vec2(mSize) * 0.5f) * m_GridScale;
            Point(column, row).Init(Vec3(home, 0), m_VectorGridPointMass, m_VelocityDamping);
        }
    }
}

void VectorGrid::Describe(Fields& fields) {
    fields("m_GridWidth", m_GridWidth);
    fields("m_GridHeight", m_GridHeight);
    fields("m_GridScale", m_GridScale);
    fields("m_VectorGridPointMass", m_VectorGridPointMass);
    fields("m_VelocityDamping", m_VelocityDamping);
    fields("m_SpringStiffness", m_SpringStiffness);
    fields("m_SpringDamping", m_SpringDamping);
    fields("m_EdgeSpringStiffness", m_EdgeSpringStiffness);
    fields("m_EdgeSpringDamping", m_EdgeSpringDamping);
    fields("m_ClampEdges", m_ClampEdges);
    fields("m_LooseSpringStiffness", m_LooseSpringStiffness);
    fields("m_LooseSpringDamping", m_LooseSpringDamping);
    fields("m_LooseSpringInterval", m_LooseSpringInterval);
    fields("m_RestDistanceScalar", m_RestDistanceScalar);
    fields("m_CalculateNormals", m_CalculateNormals);
    // A point stores the inverse of its mass, so 0 would divide by zero.
    fields.Require(m_VectorGridPointMass > 0, "the points need a mass above 0");
}

void VectorGrid::OnStart() {
    GetNode().GetOrAdd<MeshRenderer>().mesh = m_Mesh;
    Build();
}

void VectorGrid::OnUpdate() {
    // A new size starts over: displacements, speeds and colours are lost.
    if (mSize != WantedSize()) Build();
    // Two passes, so that every spring sees the positions of the same step and no point has moved
    // yet.
    for (VectorGridPoint& point : m_VectorGridPoints) point.UpdateSprings();
    for (VectorGridPoint& point : m_VectorGridPoints) point.Update();
    CopyToMesh();
    if (m_CalculateNormals) m_Mesh->RecalculateNormals();
}

void VectorGrid::Build() {
    // Comes first, because the numbering of points depends on the row count.
    mSize = WantedSize();
    // The index one column past the end is the number of points: 16 * 16 + 0 = 256. Fresh points
    // carry no springs or clamps from the former size.
    m_VectorGridPoints.assign(Index(mSize.x, 0), {});
    // The homes must be set before the springs, which take their rest lengths from them.
    Reset();
    for (int column = 0; column < mSize.x; ++column)
        for (int row = 0; row < mSize.y; ++row) ConnectSprings(column, row);
    BuildMesh();
}

void VectorGrid::ConnectSprings(int column, int row) {
    VectorGridPoint& point = Point(column, row);
    const auto connect = [&](VectorGridPoint& from, SpringType type, float stiffness, float damping) {
        from.ConnectTo(point, type, stiffness, damping, m_RestDistanceScalar);
    };
    // The test for 0 also keeps the remainder from dividing by zero. With an interval of 3,
    // columns 3, 6, 9 and so on are tied.
    const auto isTied = [&](int index) { return m_LooseSpringInterval != 0 && index % m_LooseSpringInterval == 0; };

    const bool onBorder = column == 0 || row == 0 || column == mSize.x - 1 || row == mSize.y - 1;
    if (onBorder && m_ClampEdges)
        point.m_Clamped = true;
    else if (onBorder)
        connect(point, SpringType::OriginalPosition, m_EdgeSpringStiffness, m_EdgeSpringDamping);
    else if (isTied(column) || isTied(row))
        connect(point, SpringType::OriginalPosition, m_LooseSpringStiffness, m_LooseSpringDamping);

    // The spring to this point belongs to its left or lower neighbour, so each pair is joined
    // once.
    if (column > 0) connect(Point(column - 1, row), SpringType::Right, m_SpringStiffness, m_SpringDamping);
    if (row > 0) connect(Point(column, row - 1), SpringType::Up, m_SpringStiffness, m_SpringDamping);
}

void VectorGrid::BuildMesh() {
    // Emptied in place, since the renderer was handed this same mesh.
    Mesh& mesh = *m_Mesh = {};
    // At least 1, so that a grid one point wide does not divide by zero. 16 points make 15 cells,
    // and uv runs from 0 to 1.
    const Vec2 cells = glm::max(mSize - 1, 1);
    for (int i = 0; i < mSize.x; ++i) {
        for (int j = 0; j < mSize.y; ++j) {
            mesh.vertices.push_back({.uv = Vec2(i, j) / cells});
            if (i == 0 || j == 0) continue;
            // Two triangles for the cell that this vertex completes. With 16 rows, the first cell
            // gives 0, 1, 17 and 17, 16, 0.
            mesh.indices.insert(mesh.indices.end(), {Index(i - 1, j - 1), Index(i - 1, j), Index(i, j), Index(i, j),
                                                     Index(i, j - 1), Index(i - 1, j - 1)});
        }
    }
    // Bounds and normals are worked out from positions, which the new vertices lack until here.
    CopyToMesh();
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

void VectorGrid::CopyToMesh() {
    for (size_t i = 0; i < m_VectorGridPoints.size(); ++i) {
        m_Mesh->vertices[i].position = m_VectorGridPoints[i].m_Position;
        m_Mesh->vertices[i].color = m_VectorGridPoints[i].m_Color;
    }
}

void VectorGrid::Push(Vec3 worldPosition, float outward, Vec3 along, float radius, std::optional<Color> color) {
    const Vec3 centre = GetNode().InverseTransformPoint(worldPosition);
    for (VectorGridPoint& point : m_VectorGridPoints) {
        const Vec3 away = point.m_Position - centre;
        // A radius of 0 skips every point, so the division below never sees it.
        if (SqrLength(away) >= radius * radius) continue;
        // Falls from 1 at the centre to 0 at the rim: with a radius of 2, a point 0.5 away gets
        // 0.75.
        const float nearness = 1 - Length(away) / radius;
        point.ApplyForce((Normalized(away) * outward + along) * nearness);
        point.m_Damping *= kPushedDamping;
        Color& target = point.m_TargetColor;
        // The target keeps its own alpha. It stays tinted after the push, until another push or a
        // reset changes it.
        if (color) target = Lerp(target, color->WithAlpha(target.a), nearness);
    }
}

void VectorGridForce::Describe(Fields& fields) {
    fields("m_VectorGrid", m_VectorGrid);
    fields("m_ForceScale", m_ForceScale);
    fields("m_Directional", m_Directional);
    fields("m_ForceDirection", m_ForceDirection);
    fields("m_Radius", m_Radius);
    fields("m_Color", m_Color);
    fields("m_HasColor", m_HasColor);
}

// Acts once per frame, whatever the frame's length, as the grid's own steps do.
void VectorGridForce::OnUpdate() {
    if (!m_VectorGrid) return;
    const Vec3 position = GetNode().Position();
    if (m_Directional)
        m_VectorGrid->AddGridForce(position, m_ForceDirection * m_ForceScale, m_Radius, m_Color, m_HasColor);
    else
        m_VectorGrid->AddGridForce(position, m_ForceScale, m_Radius, m_Color, m_HasColor);
}

}  // namespace core
