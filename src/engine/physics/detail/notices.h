#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/contacts.h"
#include "engine/physics/detail/shape.h"

namespace engine::detail {

/// Remembers what touches what from step to step, and tells the listeners of the changes once the step is over.
class Notices {
public:
    /// Between collision detection and the solver, while the velocities are still those of the approach.
    void FindCollisions(btDispatcher& dispatcher);
    /// Once the shapes are where the step has put them.
    void FindOverlaps(ShapeIndex& shapes);
    void Deliver();

private:
    /// Two creation serials, the lower first: the order that notices come in.
    using Key = std::pair<uint64_t, uint64_t>;

    struct Pair {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
    };
    struct Impact {
        Pair pair;
        Vec3 point;
        Vec3 normal;  // as the first sees them
        Vec3 relativeVelocity;
    };
    struct TriggerNotice {
        Pair pair;
        void (ContactListener::*hook)(Collider&);
    };

    template <class Tell>
    void TellListeners(const Collider& collider, const Tell& tell);
    ContactListener* ListenerIn(Component& component);

    std::vector<Key> mTouching;  // both are sorted
    std::vector<Pair> mOverlaps;
    std::vector<Impact> mImpacts;
    std::vector<TriggerNotice> mTriggerNotices;
    std::unordered_map<const std::type_info*, bool> mListenerTypes;  // whether each kind of component is a listener
};

}  // namespace engine::detail
