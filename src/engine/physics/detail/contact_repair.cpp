#include "engine/physics/detail/contact_repair.h"

#include "engine/physics/detail/physics_world.h"

namespace engine::detail {
namespace {

constexpr float kProbe = 0.05f;          // how far outside a face its neighbour is looked for
constexpr float kFlush = 0.02f;          // how much two surfaces may differ and still count as one
constexpr float kLeastLean = 0.02f;      // of a normal toward a face, for that face to have had a part in it
constexpr float kLeastAgreement = 0.5f;  // cosine between a contact's normal and its triangle's

/// Whether the contact leans on a face of the box that lies against another fixed box.
bool IsOnHiddenFace(const Shape& box, const btVector3& point, const btVector3& normal, const ShapeIndex& shapes) {
    bool hidden = false;
    for (int axis = 0; axis < 3 && !hidden; ++axis) {
        const btVector3 face = box.pose.getBasis().getColumn(axis);
        const float lean = face.dot(normal);
        if (std::abs(lean) < kLeastLean) continue;
        const btVector3 probe = point + face * std::copysign(kProbe, lean);
        const Bounds around{FromBullet(probe) - kFlush, FromBullet(probe) + kFlush};
        shapes.ForEachNear(around, MaskOf(box.layer), [&](const Shape& other) {
            hidden |= &other != &box && other.fixture && other.geometry->Contains(other.pose.invXform(probe), kFlush);
        });
    }
    return hidden;
}

/// Returns whether the contact is worth keeping. `side` is 1 when the fixed shape is the manifold's second, else -1.
bool Mend(btManifoldPoint& contact, float side, const Shape& fixed, const ShapeIndex& shapes) {
    const btVector3 outward = contact.m_normalWorldOnB * side;
    if (fixed.geometry->IsBox())
        return !IsOnHiddenFace(fixed, side > 0 ? contact.m_positionWorldOnB : contact.m_positionWorldOnA, outward,
                               shapes);
    if (!fixed.geometry->IsTriangles()) return true;

    const btVector3 face =
        fixed.pose.getBasis() * fixed.geometry->TriangleNormal(side > 0 ? contact.m_index1 : contact.m_index0);
    const float agreement = face.dot(outward);
    contact.m_normalWorldOnB = face * std::copysign(1.f, agreement) * side;
    contact.m_distance1 *= std::abs(agreement);
    return std::abs(agreement) >= kLeastAgreement;
}

}  // namespace

void SmoothSeams(btDispatcher& dispatcher, const ShapeIndex& shapes) {
    for (btPersistentManifold* manifold : Manifolds(dispatcher)) {
        const btCollisionObject &first = *manifold->getBody0(), &second = *manifold->getBody1();
        if (first.isStaticObject() == second.isStaticObject() || !(first.isActive() || second.isActive())) continue;
        const Shape& fixed = ShapeOf(second.isStaticObject() ? second : first, 0);
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i)
            if (!Mend(manifold->getContactPoint(i), second.isStaticObject() ? 1 : -1, fixed, shapes))
                manifold->removeContactPoint(i);
    }
}

void LevelVehicleContacts(btDispatcher& dispatcher) {
    constexpr float kOnTop = 0.85f;     // upward share of the normal, beyond which one has landed on the other
    constexpr float kGlancing = 0.65f;  // sideways share, beyond which they meet flank to flank
    constexpr float kLeverKept = 0.3f;  // of a contact's height over the centre of mass: enough to rock the car
    const auto isVehicle = [](const btCollisionObject& object) {
        return !object.isStaticObject() && ShapeOf(object, 0).body->HasWheels();
    };
    for (btPersistentManifold* manifold : Manifolds(dispatcher)) {
        const btCollisionObject &first = *manifold->getBody0(), &second = *manifold->getBody1();
        if (manifold->getNumContacts() == 0 || !isVehicle(first) || !isVehicle(second)) continue;
        const btVector3 side = (first.getWorldTransform().getBasis().getColumn(0) * btVector3(1, 0, 1)).safeNormalize();
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& contact = manifold->getContactPoint(i);
            if (std::abs(contact.m_normalWorldOnB.y()) > kOnTop) continue;
            const float lean = side.dot((contact.m_normalWorldOnB * btVector3(1, 0, 1)).normalized());
            const btVector3 axis = std::abs(lean) > kGlancing ? side : side.cross({0, 1, 0});
            contact.m_normalWorldOnB = axis * std::copysign(1.f, axis.dot(contact.m_normalWorldOnB));
            for (auto [body, point] :
                 {std::pair{&first, &contact.m_positionWorldOnA}, {&second, &contact.m_positionWorldOnB}})
                point->setY(Lerp(body->getWorldTransform().getOrigin().y(), point->y(), kLeverKept));
        }
    }
}

}  // namespace engine::detail
