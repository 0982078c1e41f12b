#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

/// How a surface is shaded.
struct Material {
    std::string name;
    Color color;  ///< multiplies the vertex colours
    bool lit = true;
    bool transparent = false;

    void Describe(Fields& fields);
};

/// Shows a mesh at its node.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;

    Bounds WorldBounds() const { return mesh ? mesh->bounds.Transformed(GetNode().WorldMatrix()) : Bounds{}; }

    void Describe(Fields& fields) override;

private:
    void CopyFrom(const Component& original) override { mesh = static_cast<const MeshRenderer&>(original).mesh; }
};

}  // namespace engine
