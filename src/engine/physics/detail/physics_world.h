#pragma once

#include "engine/base/service.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/notices.h"
#include "engine/physics/ragdoll_joint.h"

namespace engine::detail {

/// The resource "Settings/Physics".
struct PhysicsSettings {
    Vec3 gravity;
    float floor = -kInfinity;  ///< a body that falls below this height sleeps until it is moved
    LayerMask ground = 0;      ///< what wheels stand on
    std::array<LayerMask, Layers::kCount> meets{};

    LayerMask Meets(int layer) const { return meets[static_cast<size_t>(layer)]; }
    void Describe(Fields& fields);
};

/// Bullet's world, and the step that takes it through the scene's bodies, wheels, joints and colliders.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    PhysicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return mDynamics; }

    void Add(Body& body);
    void Remove(Body& body);
    /// A body's node has another parent.
    void MarkUnsorted() { mUnsorted = true; }

    void Step();
    /// Puts the nodes of interpolated bodies `share` of the way through the last step.
    void Show(float share);

private:
    class Dynamics : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    private:
        void saveKinematicState(btScalar /*step*/) override {}  // `Body` does that, and knows a teleport from a move
        void solveConstraints(btContactSolverInfo& info) override;
        void predictUnconstraintMotion(btScalar step) override;
        void createPredictiveContacts(btScalar step) override;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void SortBodies();

    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    Dynamics mDynamics{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    std::vector<Body*> mBodies;  // parents first, since placing a node carries its children along
    bool mUnsorted = false;
    Notices mNotices;

public:
    PhysicsSettings settings;
    ShapeIndex shapes{mDynamics};
    std::vector<WheelCollider*> wheels;
    std::vector<RagdollJoint*> joints;
};

inline PhysicsWorld& World() {
    return Service<PhysicsWorld>();
}

/// The shape behind one side of a contact point; `index` is that side's.
Shape& ShapeOf(const btCollisionObject& object, int index);

inline std::span<btPersistentManifold*> Manifolds(btDispatcher& dispatcher) {
    return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

}  // namespace engine::detail
