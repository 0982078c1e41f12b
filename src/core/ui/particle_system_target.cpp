/*
 * Moves the particles toward the target every frame, with the goal expressed in the space the
 * system simulates in.
 */
#include "core/ui/particle_system_target.h"

#include "engine/particles/particle_system.h"

namespace core {

void ParticleSystemTarget::Describe(Fields& fields) {
    fields("Speed", Speed);
    fields("SpeedSmoothness", SpeedSmoothness);
    fields("Target", Target);
}

void ParticleSystemTarget::OnUpdate() {
    if (!Target) return;
    ParticleSystem& system = *Get<ParticleSystem>();
    const Vec3 goal = system.IsWorldSpace() ? Target->Position() : GetNode().InverseTransformPoint(Target->Position());
    // With both settings at 1, a particle of age 0.5 covers half of the remaining way in this
    // frame.
    for (Particle& particle : system.Particles())
        particle.position = Lerp(particle.position, goal, std::pow(particle.age, SpeedSmoothness) * Speed);
}

}  // namespace core
