#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace engine {

void RegisterComponents() {
    RegisterComponent<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
