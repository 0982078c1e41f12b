#include "engine/render/mesh_renderer.h"

#include "engine/scene/fields.h"

namespace engine {

void Material::Describe(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("lit", lit);
    fields("transparent", transparent);
}

void MeshRenderer::Describe(Fields& fields) {
    fields("material", material);
}

}  // namespace engine
