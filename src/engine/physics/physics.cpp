/*
 * Passes casts and the gravity query on to the physics world, and drives that world's step and the
 * poses it shows. The three step hooks look for an existing world and do nothing when there is
 * none.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/physics_world.h"
#include "engine/time/time.h"

namespace engine {

using detail::PhysicsWorld;
using detail::World;

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
    return World().shapes.Raycast(origin, direction, reach, layers, detail::CastTargets::All);
}

std::optional<CastHit> Physics::BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, float reach, LayerMask layers) {
    return World().shapes.BoxCast(center, halfSize, direction, reach, layers);
}

Vec3 Physics::Gravity() {
    return World().settings.gravity;
}

void Physics::BeginStep() {
    if (PhysicsWorld* world = ExistingService<PhysicsWorld>()) world->Show(1);
}

void Physics::Step() {
    if (PhysicsWorld* world = ExistingService<PhysicsWorld>()) world->Step();
}

void Physics::Interpolate() {
    // Clamped, so that a body is never shown past its latest step.
    if (PhysicsWorld* world = ExistingService<PhysicsWorld>()) world->Show(Clamp01(Time::FixedStepShare()));
}

}  // namespace engine
