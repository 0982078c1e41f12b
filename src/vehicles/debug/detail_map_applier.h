#pragma once

#include "engine/render/mesh_renderer.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// Gives the materials of some nodes a pair of detail maps, for a shader that reads them. The game's own does not.
class DetailMapApplier : public Component {
public:
    std::vector<Ref<Node>> gameObjects;
    TextureRef DiffuseMap, NormalMap;

    void ApplyDetailMaps() const { SetMaps(DiffuseMap, NormalMap); }
    void DeleteDetailMaps() const { SetMaps(nullptr, nullptr); }

    void Describe(Fields& fields) override {
        fields("gameObjects", gameObjects);
        fields("DiffuseMap", DiffuseMap);
        fields("NormalMap", NormalMap);
    }

private:
    void SetMaps(const TextureRef& diffuse, const TextureRef& normal) const {
        for (const Ref<Node>& node : gameObjects) {
            if (!node) continue;
            for (MeshRenderer& renderer : node->GetAll<MeshRenderer>()) {
                renderer.material.SetTexture("_DetailAlbedoMap", diffuse);
                renderer.material.SetTexture("_DetailNormalMap", normal);
            }
        }
    }
};

}  // namespace vehicles
