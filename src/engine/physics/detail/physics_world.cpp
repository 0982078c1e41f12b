#include "engine/physics/detail/physics_world.h"

#include "engine/physics/detail/contact_repair.h"
#include "engine/time/time.h"

namespace engine::detail {
namespace {

constexpr float kSlowestBounce = 2;  // units a second; slower contacts just come to rest

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

void PhysicsSettings::Describe(Fields& fields) {
    std::vector<std::string> groundNames;
    std::map<std::string, std::vector<std::string>> meetings;
    fields("gravity", gravity);
    fields("floor", floor);
    fields("ground", groundNames);
    fields("meets", meetings);
    for (const std::string& name : groundNames) ground |= Layers::Mask({name});
    for (const auto& [name, others] : meetings)
        for (const std::string& other : others) {
            meets[static_cast<size_t>(Layers::Named(name))] |= Layers::Mask({other});
            meets[static_cast<size_t>(Layers::Named(other))] |= Layers::Mask({name});
        }
}

PhysicsWorld::PhysicsWorld() : mConfiguration(SmallPools()) {
    ReadResource("Settings/Physics", settings);
    mDynamics.setGravity({0, 0, 0});  // bodies add it themselves, ahead of their wheels
    mDynamics.setForceUpdateAllAabbs(false);
    mDynamics.getPairCache()->setOverlapFilterCallback(this);
    mDynamics.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    mDynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap never adds speed
}

void PhysicsWorld::Add(Body& body) {
    mBodies.push_back(&body);
    mUnsorted = true;
}

void PhysicsWorld::Remove(Body& body) {
    for (RagdollJoint* joint : joints)
        if (joint->Holds(body.owner)) joint->Unlink();
    body.LeaveWorld();
    std::erase(mBodies, &body);
}

void PhysicsWorld::Step() {
    shapes.Refresh();
    for (Body* body : mBodies) body->Refresh();
    for (RagdollJoint* joint : joints) joint->LinkWhenLoose();
    for (WheelCollider* wheel : wheels) Body::Enlist(*wheel);
    for (Body* body : mBodies) body->BeforeStep();

    mDynamics.stepSimulation(Time::kFixedStep, 0);

    for (Body* body : mBodies) body->AfterStep();
    Show(1);
    // Most of what moved is debris, which meets no trigger: it is read when it is next asked for.
    shapes.RefreshAroundTriggers();
    mNotices.FindOverlaps(shapes);
    mNotices.Deliver();
}

void PhysicsWorld::Show(float share) {
    if (std::exchange(mUnsorted, false)) SortBodies();
    for (Body* body : mBodies)
        if (body->IsDynamic()) body->FollowNode();
    for (Body* body : mBodies) body->Show(share);
}

void PhysicsWorld::SortBodies() {
    for (Body* body : mBodies) {
        body->depth = 0;
        for (Ref<Node> node = body->owner.GetNode().Parent(); node; node = node->Parent()) ++body->depth;
    }
    std::ranges::stable_sort(mBodies, {}, &Body::depth);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
}

void PhysicsWorld::Dynamics::solveConstraints(btContactSolverInfo& info) {
    PhysicsWorld& world = World();
    SmoothSeams(world.mDispatcher, world.shapes);
    world.mNotices.FindCollisions(world.mDispatcher);
    LevelVehicleContacts(world.mDispatcher);
    btDiscreteDynamicsWorld::solveConstraints(info);
    for (Body* body : world.mBodies)
        if (body->IsAwake()) body->LimitVelocity();
}

// As Bullet's own, less the sleeping bodies: it would move them ahead too, though where to is read only while they are
// awake, and worked out afresh in the step that wakes them. No body is damped by Bullet, so their velocities hold.
void PhysicsWorld::Dynamics::predictUnconstraintMotion(btScalar step) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(step);
        body.predictIntegratedTransform(step, body.getInterpolationWorldTransform());
    }
}

// Bullet works out where each body will be at the end of the step, only to sweep those with a motion threshold. None
// of ours has one, so that is skipped until one does.
void PhysicsWorld::Dynamics::createPredictiveContacts(btScalar step) {
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.getCcdSquareMotionThreshold() != 0) return btDiscreteDynamicsWorld::createPredictiveContacts(step);
        body.setHitFraction(1);
    }
}

Shape& ShapeOf(const btCollisionObject& object, int index) {
    if (btRigidBody::upcast(&object) == nullptr) return *static_cast<Shape*>(object.getUserPointer());
    return static_cast<const Body*>(object.getUserPointer())->SolidAt(index);
}

}  // namespace engine::detail
