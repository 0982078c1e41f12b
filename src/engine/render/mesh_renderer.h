#pragma once

#include <memory>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Shows a mesh at its node. A model's node has one for each of its materials.
class MeshRenderer : public Drawable {
public:
    /// Read afresh for every picture, so its owner may keep changing it.
    std::shared_ptr<const Mesh> mesh;
    Material material;
    /// Unset, every opaque mesh casts one but for scenery, whose shadows are in the level's shadow map.
    std::optional<bool> castShadows;

    Bounds WorldBounds() const override;
    bool CastsShadow() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    void CopyFrom(const Component& original) override;
};

/// These act on all the mesh renderers of one node.
void SetMaterial(Node& node, const Material& material);
void SetMaterialFloat(Node& node, std::string_view name, float value);

}  // namespace engine
