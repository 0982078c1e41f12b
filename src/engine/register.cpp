#include "engine/engine.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/authored_tweens.h"

namespace engine {

void RegisterComponents() {
    RegisterComponent<TweenAnimation>("TweenAnimation");
    RegisterComponent<TweenPath>("TweenPath");

    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<WheelCollider>("WheelCollider");
    RegisterComponent<RagdollJoint>("RagdollJoint");

    RegisterComponent<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
