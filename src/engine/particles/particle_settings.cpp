/*
 * Binds the emitter's settings to named fields, then checks the few combinations that stepping and
 * drawing cannot cope with. The checks come last, so they see the values as the fields have left
 * them.
 */
#include "engine/particles/particle_settings.h"

namespace engine {

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("realTime", realTime);
    fields("delay", delay);
    fields("duration", duration);
    fields("space", space);
    fields("burst", burst);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("colors", colors);
    fields("sprites", sprites);
    fields("acceleration", acceleration);
    fields("drag", drag);
    fields("inheritVelocity", inheritVelocity);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("alignment", alignment);
    fields("aspect", aspect);
    fields("stretch", stretch);
    fields("flutter", flutter);
    fields("glow", glow);
    // Drawing divides a particle's age by its lifetime, and each cycle wraps at the duration. Both
    // ends of the range count, since a lifetime is drawn between them.
    fields.Require(duration > 0 && lifetime.x > 0 && lifetime.y > 0, "duration and lifetime must be above 0");
    // Emitting picks a colour modulo the list's size, and drawing samples the other two from their
    // first stop. An empty sprite list is allowed: nothing is drawn then.
    fields.Require(!colors.empty() && !sizeOverLife.empty() && !colorOverLife.empty(), "a list must not be empty");
    fields.Require(std::ranges::find(sprites, nullptr) == sprites.end(), "a sprite must not be null");
}

}  // namespace engine
