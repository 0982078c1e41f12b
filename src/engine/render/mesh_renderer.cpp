/*
 * Places a shared mesh in the world through its node's matrix and hands it to the draw list with
 * this renderer's own material. Without a mesh it has empty bounds and draws nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A mesh longer than this is road or roadside.
constexpr float kSceneryLength = 24;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(GetNode().WorldMatrix()) : Bounds{};
}

bool MeshRenderer::CastsShadow() const {
    // An explicit choice wins over both the blend mode and the size.
    if (castShadows) return *castShadows;
    const Vec3 size = WorldBounds().Size();
    // Height doesn't count: a mesh 30 long casts none, while a tower 30 high and 5 wide does.
    return material.blend == Blend::Opaque && std::max(size.x, size.z) <= kSceneryLength;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh) list.AddMesh(*mesh, material, GetNode().WorldMatrix());
}

void MeshRenderer::Describe(Fields& fields) {
    fields("material", material);
    fields("castShadows", castShadows);
}

void MeshRenderer::CopyFrom(const Component& original) {
    const auto& other = static_cast<const MeshRenderer&>(original);
    // Both renderers now share one mesh, but each has its own material to change.
    mesh = other.mesh;
    material = other.material;
}

void SetMaterial(Node& node, const Material& material) {
    for (const Ref<MeshRenderer>& renderer : node.GetAll<MeshRenderer>()) renderer->material = material;
}

void SetMaterialFloat(Node& node, std::string_view name, float value) {
    for (const Ref<MeshRenderer>& renderer : node.GetAll<MeshRenderer>()) renderer->material.SetFloat(name, value);
}

}  // namespace engine
