#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace engine {

/// Local particles move with their emitter; those in the world stay where it left them.
enum class ParticleSpace { Local, World };
constexpr auto EnumNames(ParticleSpace) {
    return NameList("local", "world");
}

enum class EmitterShape {
    Sphere,  ///< from within `radius`, outward
    Cone,    ///< from a disc of `radius` in the xy plane, up to `angle` away from +z
    Ring,    ///< from the edge of that disc, exactly `angle` away from +z
};
constexpr auto EnumNames(EmitterShape) {
    return NameList("sphere", "cone", "ring");
}

enum class ParticleAlignment {
    Camera,
    Velocity,  ///< the sprite's top points the way it flies
    Flat,      ///< in the emitter's xy plane
};
constexpr auto EnumNames(ParticleAlignment) {
    return NameList("camera", "velocity", "flat");
}

/// What a template says of one emitter. A `Vec2` is a range that each particle draws from. Lengths are in the node's
/// units, times in seconds and angles in degrees.
struct ParticleSettings {
    bool playOnAwake = true;  ///< plays whenever it becomes live
    bool loop = false;
    bool realTime = false;  ///< ignores the time scale
    float delay = 0;
    float duration = 1;  ///< of one cycle
    ParticleSpace space = ParticleSpace::Local;

    int burst = 0;               ///< particles at the start of each cycle
    float rate = 0;              ///< a second
    float rateOverDistance = 0;  ///< a unit that the emitter moves
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box;  ///< also scatters the starting points over a box of this size

    Vec2 lifetime{1};
    Vec2 speed;
    Vec2 size{1};
    Vec2 rotation;
    Vec2 spin;
    std::vector<Color> colors{kWhite};  ///< each particle takes one, and one of the sprites
    std::vector<SpriteRef> sprites;

    Vec3 acceleration;          ///< along the world's axes
    float drag = 0;             ///< how fast speed is lost, a second
    float inheritVelocity = 0;  ///< the share of the emitter's velocity that particles in the world start with
    /// Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite};

    ParticleAlignment alignment = ParticleAlignment::Camera;
    float aspect = 1;   ///< height over width
    float stretch = 0;  ///< aligned to its velocity, a particle is longer by this many seconds of travel
    float flutter = 0;  ///< turns a second about its own long axis, as falling paper makes
    float glow = 0;     ///< 0 covers what lies behind, 1 only adds light

    void Describe(Fields& fields);
};

}  // namespace engine
