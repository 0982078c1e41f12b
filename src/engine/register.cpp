/*
 * Registers the engine's component classes, each under a text name, in one function. Animation,
 * physics and rendering types are listed directly, and the canvas types are left to a function of
 * their own.
 */
#include "engine/ui/register.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/preload.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/authored_tweens.h"
#include "engine/video/video_player.h"

namespace engine {

// The names are plain strings, separate from the classes: renaming a class does not change the
// name it is registered under, and a new component of these groups needs its own line.
void RegisterComponents() {
    RegisterComponent<TweenAnimation>("TweenAnimation");
    RegisterComponent<TweenPath>("TweenPath");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<SkeletonAnimation>("SkeletonAnimation");

    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<WheelCollider>("WheelCollider");
    RegisterComponent<RagdollJoint>("RagdollJoint");

    RegisterComponent<Camera>("Camera");
    RegisterComponent<Environment>("Environment");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<Preload>("Preload");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<VideoPlayer>("VideoPlayer");

    // Canvas components do not appear in the list above; this call stands for them and runs after
    // the others.
    RegisterCanvasComponents();
}

}  // namespace engine
