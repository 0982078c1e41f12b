/*
 * Compares what touches or overlaps in this step with what did in the step before, and turns the
 * differences into calls on listeners. FindCollisions reads Bullet's contact points during the
 * step and FindOverlaps tests triggers after it; both only queue notices, which Deliver sends
 * last, so no listener runs while Bullet is solving. The lists kept between steps are sorted by
 * key, as the binary searches need. Collisions are counted per body, overlaps per collider.
 */
#include "engine/physics/detail/notices.h"

#include "engine/physics/detail/physics_world.h"

namespace engine::detail {
namespace {

constexpr float kTouchDistance = 0.02f;
constexpr int kMostSweepTests = 16;

Vec3 TravelOf(const Shape& shape) {
    return shape.body != nullptr && shape.body->IsAwake() ? shape.body->Travel() : kZero;
}

/// Tests along the way too when the two moved far enough in the step to have skipped each other.
bool OverlappedInStep(const Shape& a, const Shape& b) {
    const Vec3 travel = TravelOf(a) - TravelOf(b);
    // A stride is the two thicknesses added up, or longer if that would take more than 16 tests.
    // With thicknesses of 0.5 each and a relative travel of 3.5 it is 1, which gives 4 tests, at
    // 0, 1/4, 2/4 and 3/4 of the way back. Two meshes have no thickness: they get 16 tests if they
    // moved apart or together, else one.
    const float stride = std::max(a.geometry->Thickness() + b.geometry->Thickness(), Length(travel) / kMostSweepTests);
    const int tests = stride > 0 ? std::max(1, ToInt(std::ceil(Length(travel) / stride))) : 1;
    for (int i = 0; i < tests; ++i) {
        btTransform pose = a.pose;
        // Only a is moved back, by its travel relative to b, which stays at its end pose. Turning
        // during the step is left out.
        pose.getOrigin() -= ToBullet(travel * (static_cast<float>(i) / static_cast<float>(tests)));
        if (a.geometry->Overlaps(pose, *b.geometry, b.pose)) return true;
    }
    return false;
}

bool HasStoodStill(const Ref<Collider>& collider) {
    // A collider that is gone or no longer live does not count as still, so its pairs are not
    // carried over and get their exit.
    return collider && collider->IsLive() && !Shape::Of(*collider)->moved;
}

// Colliders on one body share its serial, so a body of several parts that lands on a floor makes
// one collision, not one for each part.
uint64_t SideSerial(const Shape& shape) {
    return shape.body != nullptr ? shape.body->owner.Serial() : shape.collider.Serial();
}

Vec3 VelocityOf(const Shape& shape) {
    return shape.body != nullptr ? FromBullet(shape.body->bullet.getLinearVelocity()) : kZero;
}

Node& SideNode(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    return body ? body->GetNode() : collider.GetNode();
}

}  // namespace

void Notices::FindCollisions(btDispatcher& dispatcher) {
    std::vector<Key> touching;
    for (const btPersistentManifold* manifold : Manifolds(dispatcher))
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            // Bullet also keeps points whose surfaces are still apart. The first point close
            // enough settles the whole manifold, hence the break below.
            if (point.getDistance() > kTouchDistance) continue;
            const Shape& a = ShapeOf(*manifold->getBody0(), point.m_index0);
            const Shape& b = ShapeOf(*manifold->getBody1(), point.m_index1);
            const Key key = std::minmax({SideSerial(a), SideSerial(b)});
            touching.push_back(key);
            const auto isThis = [&](const Impact& impact) { return impact.pair.key == key; };
            // A pair from the last step's list is still touching, not a new impact. The second
            // test is for two sides that share several manifolds. The colliders are stored in
            // Bullet's order, which need not be that of the key.
            if (!std::ranges::binary_search(mTouching, key) && std::ranges::none_of(mImpacts, isThis))
                mImpacts.push_back({{key, a.collider, b.collider},
                                    FromBullet(point.getPositionWorldOnB()),
                                    FromBullet(point.m_normalWorldOnB),
                                    VelocityOf(b) - VelocityOf(a)});
            break;
        }
    std::ranges::sort(touching);
    // A pair missing from the new list counts as an impact again when it next touches.
    mTouching = std::move(touching);
    std::ranges::sort(mImpacts, {}, [](const Impact& impact) { return impact.pair.key; });
}

void Notices::FindOverlaps(ShapeIndex& shapes) {
    std::vector<Pair> overlaps;
    for (const Pair& pair : mOverlaps)
        if (HasStoodStill(pair.first) && HasStoodStill(pair.second)) overlaps.push_back(pair);
    for (const Shape* shape : shapes.Moved()) {
        const Vec3 travel = TravelOf(*shape);
        // Stretches the bounds back to where the shape came from: from 5 to 6 on an axis with a
        // travel of 3 becomes 2 to 6.
        const Bounds swept{shape->bounds.min - glm::max(travel, 0.f), shape->bounds.max - glm::min(travel, 0.f)};
        LayerMask layers = World().settings.Meets(shape->layer);
        if (!shape->trigger) layers &= shapes.LayersWithTriggers();
        shapes.ForEachNear(swept, layers, [&](const Shape& other) {
            // The same test on the bodies passes over the shape itself, and two colliders that
            // both have no body.
            if (!(shape->trigger || other.trigger) || shape->body == other.body) return;
            // Of two that moved, the faster does the test, as its swept bounds are the ones that matter.
            const auto rank = [](const Shape& of) { return std::pair(SqrLength(TravelOf(of)), of.collider.Serial()); };
            if ((other.moved && rank(other) > rank(*shape)) || !OverlappedInStep(*shape, other)) return;
            overlaps.push_back(
                {std::minmax({shape->collider.Serial(), other.collider.Serial()}), shape->collider, other.collider});
        });
    }
    // Has to wait until here, since the tests for stillness and for rank read the moved flags.
    shapes.ForgetMoves();
    std::ranges::sort(overlaps, {}, &Pair::key);

    for (const Pair& pair : mOverlaps)
        if (!std::ranges::binary_search(overlaps, pair.key, {}, &Pair::key))
            mTriggerNotices.push_back({pair, &ContactListener::OnTriggerExit});
    for (const Pair& pair : overlaps)
        if (!std::ranges::binary_search(mOverlaps, pair.key, {}, &Pair::key))
            mTriggerNotices.push_back({pair, &ContactListener::OnTriggerEnter});
    // An overlap that begins in this step gets a stay too, after its enter.
    for (const Pair& pair : overlaps) mTriggerNotices.push_back({pair, &ContactListener::OnTriggerStay});
    mOverlaps = std::move(overlaps);
}

template <class Tell>
void Notices::TellListeners(const Collider& collider, const Tell& tell) {
    const auto tellNode = [&](const Node& node) {
        // By index, since a listener may add components.
        for (size_t i = 0; i < node.ComponentView().size(); ++i) {
            Component& component = *node.ComponentView()[i];
            ContactListener* listener = component.IsLive() ? ListenerIn(component) : nullptr;
            if (listener != nullptr) Guard(node.Name(), [&] { tell(*listener); });
        }
    };
    const Node& own = collider.GetNode();
    const Node& side = SideNode(collider);
    tellNode(own);
    if (&side != &own) tellNode(side);
}

ContactListener* Notices::ListenerIn(Component& component) {
    // Most components are not listeners, and a cast that fails looks through all of a type's bases, by name.
    const auto [known, added] = mListenerTypes.try_emplace(&typeid(component), false);
    if (added) known->second = dynamic_cast<ContactListener*>(&component) != nullptr;
    return known->second ? dynamic_cast<ContactListener*>(&component) : nullptr;
}

void Notices::Deliver() {
    // The queue is emptied before the first call, so the loop walks a list that no listener can
    // change.
    for (const auto& [pair, hook] : std::exchange(mTriggerNotices, {})) {
        const auto tell = [hook = hook](const Ref<Collider>& other) {
            return [hook, other](ContactListener& listener) {
                if (other) (listener.*hook)(*other);
            };
        };
        if (pair.first) TellListeners(*pair.first, tell(pair.second));
        if (pair.second) TellListeners(*pair.second, tell(pair.first));
    }
    for (const Impact& impact : std::exchange(mImpacts, {})) {
        // The impact is stored as the first collider sees it, and the sign turns it round for the
        // second. If the first falls at 5 onto something at rest, it is told of a relative
        // velocity of 5 upwards, and the other of 5 downwards.
        const auto tell = [&](const Ref<Collider>& other, float sign) {
            return [&impact, other, sign](ContactListener& listener) {
                if (!other) return;
                listener.OnCollisionEnter(
                    {SideNode(*other), *other, impact.point, impact.normal * sign, impact.relativeVelocity * sign});
            };
        };
        if (impact.pair.first) TellListeners(*impact.pair.first, tell(impact.pair.second, 1));
        if (impact.pair.second) TellListeners(*impact.pair.second, tell(impact.pair.first, -1));
    }
}

}  // namespace engine::detail
