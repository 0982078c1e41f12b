#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/authored_tweens.h"

namespace engine {

void RegisterComponents() {
    RegisterComponent<TweenAnimation>("TweenAnimation");
    RegisterComponent<TweenPath>("TweenPath");
    RegisterComponent<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
