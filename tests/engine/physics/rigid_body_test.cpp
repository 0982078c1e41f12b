/*
 * Checks how rigid bodies answer to pushes, locks, teleports, contacts and joints. Most tests
 * build boxes with the fixture's helpers, set velocities and compare the state after some
 * simulated time with simple mechanics. Steps last 0.02 s whatever the frame rate, which explains
 * many of the tolerances and the staggered starts. The ragdoll tests start from kinematic limbs
 * and release them all before the throw.
 */
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/physics_test.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, TakePushesByModeAndCapTheirSpin) {
    RigidBody& body = Launch(Box("Box", kZero), kZero);
    body.SetMass(10);
    // A push of 100 on a mass of 10: a force gives 100 / 10 * 0.02 = 0.2, an acceleration 100 *
    // 0.02 = 2, an impulse 100 / 10 = 10, and a velocity change the full 100. The velocity is read
    // without a step in between, so the push must show at once.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.2f},
                                      {ForceMode::Acceleration, 2.f},
                                      {ForceMode::Impulse, 10.f},
                                      {ForceMode::VelocityChange, 100.f}}) {
        body.SetVelocity(kZero);
        body.AddForce(kRight * 100.f, mode);
        EXPECT_FLOAT_EQ(body.Velocity().x, speed);
    }
    body.SetVelocity(kZero);
    // The lever of 500 units asks for an enormous spin about +x, which is cut to the limit, while
    // the linear velocity still takes the plain 13.
    body.AddForceAtPosition({0, 13, 0}, {0, 0, -500}, ForceMode::VelocityChange);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 13, 0), 1e-4f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(kRight * RigidBody::kMaxAngularSpeed, 1e-3f));
    RunFor(0.1f);
    EXPECT_LT(body.GetNode().Forward().y, -0.4f) << "a lift at the back dips the nose";
}

TEST_F(Bodies, ObeyLocksAndDrag) {
    Node& node = Box("Box", kZero);
    RigidBody& body = node.Add<RigidBody>();
    body.drag = 1;
    body.SetConstraints(Freeze::PositionX | Freeze::PositionY | Freeze::RotationY);
    body.SetVelocity({5, 5, 10});
    body.SetAngularVelocity({0, 3, 0});
    RunFor(1);
    // The product drops z, the one axis left free. Gravity is on for this body, so the lock on y
    // has to hold against it as well.
    EXPECT_THAT(node.Position() * Vec3(1, 1, 0), IsNear(kZero, 1e-4f));
    EXPECT_THAT(node.Forward(), IsNear(kForward, 1e-4f));
    // A drag of 1 lets the speed decay as e^-t: after one second 10 / e, about 3.68, is left.
    EXPECT_NEAR(body.Velocity().z, 10 / std::numbers::e, 0.15);
}

TEST_F(Bodies, TeleportWithTheirNodeOrItsParentAndKeepTheirVelocity) {
    Node& parent = Node::Create("Parent");
    Node& node = Box("Box", kZero);
    node.SetParent(parent);
    RigidBody& body = Launch(node, {0, 0, 10});
    body.interpolate = true;
    RunFor(0.5f);
    node.SetPosition({3, 0, 100});
    // No step has run since the node was moved, so the body must take the new place at once.
    EXPECT_EQ(body.Position(), Vec3(3, 0, 100));
    parent.SetPosition({0, 7, 0});
    RunFor(1);
    // The parent's move lifts the node by 7, and the kept velocity carries it 10 further in the
    // second. The tolerance is one step's travel of 0.2 and a little more.
    EXPECT_THAT(body.Position(), IsNear(Vec3(3, 7, 110), 0.21f));
}

TEST_F(Bodies, InterpolateEvenlyAlthoughEachStepSetsTheirRotation) {
    struct Leveller : Component {
        // Writes the rotation in every step, which must not be taken for a teleport that breaks
        // off the interpolation of the position.
        void OnFixedUpdate() override { GetNode().SetEulerAngles({Random::Range(0.f, 1.f), 0, 0}); }
    };
    mFrameRate = 144;
    Node& node = Box("Box", kZero);
    node.Add<Leveller>();
    Launch(node, {0, 0, 30}).interpolate = true;
    RunFor(0.1f);
    for (int frame = 0; frame < 100; ++frame) {
        const float before = node.Position().z;
        Frames();
        // A step moves the body by 30 * 0.02 = 0.6, so without interpolation a frame at 144 a
        // second would show either 0 or 0.6 instead of the even 0.208.
        ASSERT_NEAR(node.Position().z - before, 30.f / 144, 1e-3f) << frame;
    }
}

TEST_F(Bodies, AKinematicOneStaysPutPushesOthersAndFallsWhenReleased) {
    Node& plough = Box("Plough", kZero);
    RigidBody& body = plough.Add<RigidBody>();
    body.SetKinematic(true);
    RigidBody& crate = Launch(Box("Crate", {0, 0, 2}), kZero);
    RunFor(3);
    EXPECT_EQ(plough.Position(), kZero);
    // Moves the plough by its node, 3 units over 60 frames. Two unit boxes that touch have centres
    // 1 apart, so the crate must end at least about that far ahead.
    for (int frame = 0; frame < 60; ++frame, Frames()) plough.SetPosition(plough.Position() + kForward * 0.05f);
    EXPECT_GT(crate.Position().z, plough.Position().z + 0.9f);
    body.SetKinematic(false);
    RunFor(1);
    // Starting from rest, a second of free fall gives a speed equal to gravity's own value.
    EXPECT_NEAR(body.Velocity().y, Physics::Gravity().y, 0.5f);
}

TEST_F(Bodies, SlideOverSeamsWithoutAKick) {
    for (const std::string collider : {R"("BoxCollider": {"friction": 0, "size": [1, 1, 1]})",
                                       R"("CapsuleCollider": {"friction": 0, "direction": "z"})"})
        for (const bool mesh : {false, true}) {
            SCOPED_TRACE(collider + (mesh ? " on a mesh" : " on boxes"));
            // Each pair of collider and ground gets a fresh scene, or bodies and floors of the
            // round before would still be there.
            Restart();
            if (mesh) MeshStrip(100, 3);
            // The tiles' tops are at y 0, level with the mesh. Either ground reaches to about z
            // 300, and 7 s at 37 units a second end near 261.
            for (int i = 0; !mesh && i < 100; ++i) Box("Tile", {0, -0.5f, 3.f * static_cast<float>(i)}, {20, 1, 3});
            Node& node = Build(fmt::format(R"({{"position": [0, 0.45, 2], "components": {{{}}}}})", collider));
            RigidBody& body = node.Add<RigidBody>();
            body.SetVelocity({0, 0, 37});
            float highest = 0;
            for (int frame = 0; frame < 7 * 60; ++frame, Frames()) highest = std::max(highest, node.Position().y);
            // The body starts sunk in by 0.05 and rests at 0.5, so this leaves only 0.05 for a
            // kick at any of the seams 3 units apart.
            EXPECT_LT(highest, 0.55f);
            EXPECT_NEAR(body.Velocity().z, 37, 0.4f);
        }
}

TEST_F(Bodies, SmallFastOnesDoNotFallThroughAMesh) {
    MeshStrip(20, 5);
    std::vector<Ref<Node>> parts;
    for (int i = 1; i < 30; ++i) {
        // At 50 units a second a part falls 1 unit in a step, five times its size. The heights
        // rise by 0.037 over 29 parts, a little more than 1 in all, so the parts meet the mesh at
        // many phases of a step.
        parts.push_back(Box("Part", {0, 3 + 0.037f * static_cast<float>(i), 3.f * static_cast<float>(i)}, Vec3(0.2f)));
        parts.back()->Add<RigidBody>().SetVelocity({0, -50, 0});
    }
    RunFor(1);
    for (const Ref<Node>& part : parts) EXPECT_GT(part->Position().y, 0);
}

TEST_F(Bodies, ARagdollHangsTogetherAndCanBeDestroyedInFlight) {
    Box("Floor", {0, -1, 0}, {200, 2, 200}, "Road");
    constexpr std::string_view kLimb = R"("layer": "ExplosionStuffs", "components": {"RagdollJoint": {},
        "RigidBody": {"mass": 25, "kinematic": true}, "BoxCollider": {"center": [0.3, 0, 0], "size": [0.6, 0.2, 0.2]}})";
    // The limb's text goes in twice, as arm and as hand. It is an argument and not part of the
    // format, so its braces stay single.
    Node& hips = Build(fmt::format(R"({{"position": [0, 2, 0], "layer": "ExplosionStuffs",
        "components": {{"RigidBody": {{"mass": 200, "kinematic": true}}, "BoxCollider": {{"size": [0.5, 0.5, 0.5]}}}},
        "children": [{{"name": "Arm", "position": [0.3, 0, 0], {0},
                      "children": [{{"name": "Hand", "position": [0.6, 0, 0], {0}}}]}}]}})",
                                   kLimb));
    RunFor(0.2f);
    // Cloned while still kinematic, so both figures are released from the same pose.
    Node& twin = Clone(hips);
    for (Node* figure : {&hips, &twin}) {
        for (const auto& body : figure->GetAllInChildren<RigidBody>()) body->SetKinematic(false);
        // The point lies far behind and above the hips, so the push makes the figure tumble as
        // well as fly.
        figure->Get<RigidBody>()->AddForceAtPosition({0, 15, 10}, {0, 13, -50}, ForceMode::VelocityChange);
    }
    RunFor(0.5f);
    EXPECT_GT(hips.Find("Hand")->Position().y, 3);
    // Destroyed in mid-air with its joints under load; the checks below show that the first figure
    // is unharmed by it.
    twin.Destroy();
    RunFor(4);
    // The joints must hold the distances of the build: 0.6 from arm to hand and 0.3 from hips to
    // arm.
    EXPECT_NEAR(Distance(hips.Find("Arm")->Position(), hips.Find("Hand")->Position()), 0.6f, 0.05f);
    EXPECT_NEAR(Distance(hips.Position(), hips.Find("Arm")->Position()), 0.3f, 0.05f);
    EXPECT_NEAR(hips.Position().y, 0.25f, 0.2f);
}

TEST_F(Bodies, ThrownFiguresComeToRestAndSleep) {
    Box("Floor", {0, -1, 0}, {400, 2, 400}, "Road");
    std::vector<Ref<RigidBody>> limbs;
    for (int i = 0; i < 4; ++i) {
        Node& figure = Instantiate("Entities/Character/Rowdy");
        figure.SetPosition({static_cast<float>(i) * 10, 1, 0});
        // With the animator off, the limbs are left to their bodies alone.
        figure.Get<Animator>()->SetEnabled(false);
        for (RigidBody& limb : figure.GetAllInChildren<RigidBody>()) {
            limb.SetKinematic(false);
            limb.Get<Collider>()->SetEnabled(true);
            limb.GetNode().SetLayer(Layers::Named("ExplosionStuffs"));
            limbs.emplace_back(limb);
        }
        RigidBody& pelvis = *figure.Find<RigidBody>("Bip001 Pelvis");
        pelvis.SetMass(200);
        // Each figure gets another sideways speed, from -2 to 1, so the four falls differ. The
        // point is given in the figure's own space and turned into world space.
        pelvis.AddForceAtPosition({static_cast<float>(i) - 2, 25, 30}, figure.TransformPoint({0, 13, -50}),
                                  ForceMode::VelocityChange);
    }
    RunFor(8);
    // Asleep, a body holds no velocity at all; a limb that still rocks keeps its whole figure awake.
    for (const Ref<RigidBody>& limb : limbs) {
        EXPECT_EQ(limb->Velocity(), kZero) << limb->GetNode().Name();
        EXPECT_EQ(limb->AngularVelocity(), kZero) << limb->GetNode().Name();
    }
}

TEST_F(Bodies, WeighTheSameOnceTheirCollidersAreTriggers) {
    Node& node = Box("Wreck", kZero, {2, 1, 4});
    node.Get<BoxCollider>()->SetCenter({0, 0.5f, 0});
    RigidBody& body = Launch(node, kZero);
    // Measures the inertia: from no spin, a fixed angular impulse gives a velocity that depends on
    // nothing else. The 0.02 s before it let one step run after a change to the collider.
    const auto spin = [&] {
        RunFor(0.02f);
        body.SetAngularVelocity(kZero);
        body.AddTorque({100, 0, 0}, ForceMode::Impulse);
        return body.AngularVelocity();
    };
    // The declarators are evaluated in order, so the centre of mass is read after the step within
    // spin.
    const Vec3 solid = spin(), centre = body.CenterOfMass();
    node.Get<Collider>()->SetTrigger(true);
    EXPECT_THAT(spin(), IsNear(solid, 1e-4f));
    EXPECT_THAT(body.CenterOfMass(), IsNear(centre, 1e-5f));
}

}  // namespace
}  // namespace engine
