/*
 * Ties collider components to the shapes that the physics world works with. Each collider owns one
 * shape, which is filed with the world while the component is enabled. Changes of size or pose
 * only mark a filed shape as stale, whereas a change of trigger state or a rearranged tree files
 * it anew. Each kind of collider describes itself through `Measure`, as a box, a capsule, a hull
 * or triangles under a given world scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/physics_world.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

using detail::Form;
using detail::World;

namespace {

/// Visits the meshes that stand for a node, each with the matrix from its own space into the node's.
template <class Visit>
void ForEachMesh(const Node& node, const Visit& visit) {
    // The node's own renderers shut out those below it, even when none of them has a mesh.
    auto renderers = node.GetAll<MeshRenderer>();
    if (renderers.empty()) renderers = node.GetAllInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        Mat4 matrix(1);
        // Climbs from the renderer to the node, putting each parent's matrix on the left. For a
        // renderer on the node itself the loop does not run, and the matrix stays the identity.
        for (Ref<Node> below = renderer->GetNode(); below != &node; below = below->Parent())
            matrix = below->Local().Matrix() * matrix;
        if (renderer->mesh) visit(*renderer->mesh, matrix);
    }
}

}  // namespace

Bounds LocalMeshBounds(const Node& node) {
    Bounds bounds;
    ForEachMesh(node, [&](const Mesh& mesh, const Mat4& matrix) { bounds.Add(mesh.bounds.Transformed(matrix)); });
    return bounds;
}

Collider::Collider() : mShape(std::make_unique<detail::Shape>(*this)) {}
// Defined here because the header only declares `detail::Shape`, and the `unique_ptr` needs the
// whole type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(mTrigger, trigger) != trigger) OnRearranged();
}

Ref<RigidBody> Collider::Body() const {
    // A filed shape already knows its body. Otherwise the search climbs from the node and passes
    // over bodies that are not live.
    if (mShape->filed) return mShape->body != nullptr ? &mShape->body->owner : nullptr;
    for (Ref<Node> node = GetNode(); node; node = node->Parent())
        if (const auto body = node->Get<RigidBody>(); body && body->IsLive()) return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    // A filed shape may be stale, so its layer is refreshed before the bounds are read. One that
    // is not live is read straight from its node.
    if (IsLive())
        World().shapes.Refresh(MaskOf(GetNode().Layer()));
    else
        mShape->ReadNode();
    return mShape->bounds;
}

Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    // A point inside the bounds comes back unchanged. The answer lies on the box around the shape,
    // not on the shape itself.
    return glm::clamp(point, bounds.min, bounds.max);
}

void Collider::Describe(Fields& fields) {
    fields("trigger", mTrigger);
    fields("friction", mFriction);
    fields("bounce", mBounce);
}

void Collider::Reshape() {
    // An unfiled shape has nothing to mark, so measures may be set before the collider is enabled.
    if (mShape->filed) World().shapes.MarkStale(*mShape);
}

void Collider::OnEnable() {
    WatchNode();
    World().shapes.Add(*mShape);
}

void Collider::OnDisable() {
    World().shapes.Remove(*mShape);
}

void Collider::OnRearranged() {
    if (mShape->filed) World().shapes.Refile(*mShape);
}

void BoxCollider::SetCenter(Vec3 center) {
    mCenter = center;
    Reshape();
}

void BoxCollider::SetSize(Vec3 size) {
    mSize = size;
    Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", mCenter);
    fields("size", mSize);
}

void BoxCollider::OnCreate() {
    // A size that is already set wins, and its centre stays as well. Without a mesh the size
    // remains unset, and `Size` answers with `kOne`.
    if (mSize) return;
    const Bounds bounds = LocalMeshBounds(GetNode());
    if (bounds.Empty()) return;
    mCenter = bounds.Center();
    mSize = bounds.Size();
}

Form BoxCollider::Measure(Vec3 scale) const {
    // The extent is half the size: (2, 4, 2) under a scale of (1, -1, 3) gives (1, 2, 3). The
    // centre is passed on unscaled, here and in the other measures that have one.
    return {.kind = Form::Kind::Box, .center = mCenter, .extent = glm::abs(Size() * scale) / 2.f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", mCenter);
    fields("radius", mRadius);
}

Form SphereCollider::Measure(Vec3 scale) const {
    scale = glm::abs(scale);
    // A sphere is a capsule whose extent is zero. It cannot stretch, so the largest axis counts: a
    // radius of 0.5 under (1, 3, 2) becomes 1.5.
    return {.kind = Form::Kind::Capsule, .center = mCenter, .radius = mRadius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", mCenter);
    fields("radius", mRadius);
    fields("height", mHeight);
    fields("direction", mDirection);
}

Form CapsuleCollider::Measure(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = static_cast<int>(mDirection);
    Form form{.kind = Form::Kind::Capsule, .center = mCenter};
    form.radius = mRadius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The extent is half the segment between the centres of the two caps: a height of 2 and a
    // radius of 0.5, unscaled, leave 0.5. When the radius takes up the whole height it stops at 0,
    // which makes a sphere.
    form.extent[axis] = std::max(0.f, mHeight / 2 * scale[axis] - form.radius);
    return form;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("convex", mConvex);
}

void MeshCollider::OnCreate() {
    ForEachMesh(GetNode(), [&](const Mesh& mesh, const Mat4& matrix) {
        // Unrolls the indices, so three corners in a row make a triangle. They are taken once, in
        // the node's unscaled space, and do not follow later changes to the mesh.
        for (const uint32_t index : mesh.indices)
            mCorners.push_back(TransformPoint(matrix, mesh.vertices[index].position));
    });
    if (!mCorners.empty()) return;
    // Comes before the throw, so that a collider without corners is already switched off when the
    // error leaves.
    SetEnabled(false);
    throw Error("there is no mesh to take the shape of");
}

Form MeshCollider::Measure(Vec3 scale) const {
    if (mCorners.empty()) return {};
    // Here the extent carries the scale itself, sign included, rather than half a size, because
    // the corners are unscaled.
    return {.kind = mConvex ? Form::Kind::Hull : Form::Kind::Triangles, .extent = scale, .corners = mCorners};
}

}  // namespace engine
