#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Where a cast met a collider, in world space.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< that the ray or the box had travelled
};

/// Questions to the physics world. A cast finds triggers too, sees what was made or moved a moment ago, and skips
/// colliders that overlap its start. Its direction need not be of unit length, and its reach may be `kInfinity`.
class Physics {
public:
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers = kAllLayers);
    /// Sweeps a box that lies along the world's axes.
    static std::optional<CastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, float reach,
                                          LayerMask layers = kAllLayers);

    static Vec3 Gravity();

private:
    friend class Engine;
    /// Puts the nodes of interpolated bodies back at their true poses, ahead of the step's hooks.
    static void BeginStep();
    /// Advances the bodies by one step, then delivers its notices.
    static void Step();
    /// Shows the interpolated bodies where they are at the frame's time.
    static void Interpolate();
};

}  // namespace engine
