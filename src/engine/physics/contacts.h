#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The start of a solid contact, as one of the two sides sees it.
struct Collision {
    Node& node;             ///< of the other side's rigid body, or of its collider when it is static
    Collider& collider;     ///< the other side's
    Vec3 point;             ///< in world space
    Vec3 normal;            ///< from the other side toward this one
    Vec3 relativeVelocity;  ///< the other's minus one's own, before they bounced
};

/// A component derives from this as well to hear of contacts. While it is live it gets the notices of the colliders on
/// its node and, when its node has a rigid body, of all that body's colliders. They come after the physics step.
class ContactListener {
public:
    /// Trigger notices come for each pair of colliders on layers that meet, of which at least one is a trigger and at
    /// least one has a rigid body, though not the same.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when one of the two is switched off, but not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Once for each pair of bodies, however many of their colliders touch.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
