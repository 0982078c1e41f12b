/*
 * Drives a real car on the test road and checks how its suspension rig moves wheels, springs,
 * links and shafts. A test puts extra parts into the rig's fields and sets its tuning values
 * before the first frame, so that the rig starts with them in place. It then changes steering,
 * height or track width, runs frames and reads the parts' transforms back. Expected values are
 * worked out from the inputs and, where a part is stretched, from the size of the shared mesh.
 */
#include "vehicles/car/suspension.h"

#include "vehicles/road_test.h"

namespace vehicles {
namespace {

/// The player's car before its first frame, so that a test can give its rig parts that the car does not have.
class Rig : public RoadTest {
protected:
    /// A part at that place on the car. Its mesh, of `MeshSize`, is longer than it is wide.
    Node& Part(Vec3 position = kZero) {
        // The part becomes a child of the car, so `position` is in the car's space and the part
        // moves with the car.
        Node& part = Build(R"({"model": "Models/Weapons/Rocket"})", car.GetNode());
        part.SetLocalPosition(position);
        return part;
    }
    // Each call hangs one more part on the car just to measure its mesh, so the size is that of an
    // unscaled part.
    Vec3 MeshSize() { return LocalMeshBounds(Part()).Size(); }
    // Compares directions only, so the roll about the aim goes unchecked. The two nodes must stand
    // apart, because a zero offset has no direction to compare.
    static void ExpectAimed(const Node& part, const Node& target) {
        EXPECT_THAT(part.Forward(), IsNear(Normalized(target.Position() - part.Position()), 1e-3f));
    }

    // The order of these three matters: `rig` is looked up on `car`, and `other` refers into
    // `rig`. The base class has laid the road before any of them is set.
    CarHost& car = AddHost();
    SuspensionSportcar& rig = *car.Get<SuspensionSportcar>();
    OtherElements& other = rig.otherElements;
};

TEST_F(Rig, KeepsRollingWheelsOnTheRoadWhileTheTrunkLeans) {
    car.StartDrive();
    RunFor(0.3f);
    for (const Ref<Node>& wheel : {rig.WheelFL.Wheel, rig.WheelFR.Wheel, rig.WheelRL.Wheel, rig.WheelRR.Wheel}) {
        // The point of the wheel that is uppermost now, kept in the wheel's own space. A frame
        // later it must have moved towards +z. That holds only while the wheel turns less than
        // half a turn a frame, hence the short run-up.
        const Vec3 top = wheel->InverseTransformDirection(kUp);
        Frames();
        EXPECT_GT(wheel->TransformDirection(top).z, 0.1f) << wheel->Name() << " rolls forward";
        // The product is positive when the wheel's right points to the side on which it sits, so
        // one check serves left and right wheels.
        EXPECT_GT(wheel->Right().x * wheel->Position().x, 0.8f) << wheel->Name() << " faces outward";
    }

    RunFor(2);
    car.targetX = 6;
    float lean = 0, gap = 0;
    Watch(1, [&] {
        lean = std::max(lean, Angle(car.CarTrunk->Up(), kUp));
        // The road's top is at y 0 (centre -2, height 4), so a wheel that touches it has its
        // centre at exactly its radius. The worst frame counts, for one wheel of either axle.
        gap = std::max({gap, std::abs(rig.WheelFR.Wheel->Position().y - rig.WheelColliderFR->radius),
                        std::abs(rig.WheelRL.Wheel->Position().y - rig.WheelColliderRL->radius)});
    });
    EXPECT_GT(lean, 5);
    EXPECT_LT(gap, 0.06f);
}

TEST_F(Rig, SubstepsItsFourPhysicsWheelsAsItStarts) {
    const auto wheels = {rig.WheelColliderFL, rig.WheelColliderFR, rig.WheelColliderRL, rig.WheelColliderRR};
    // Taken before the first frame, this shows that the 50 substeps below come from the rig's
    // start and not from the collider itself.
    for (const Ref<WheelCollider>& wheel : wheels) EXPECT_EQ(wheel->Substeps(0), 1);
    Frames();
    for (const Ref<WheelCollider>& wheel : wheels) {
        EXPECT_EQ(wheel->Substeps(49), 50) << wheel->GetNode().Name();
        EXPECT_EQ(wheel->Substeps(51), 50) << wheel->GetNode().Name();
    }
}

TEST_F(Rig, HoldsEveryPartStillWhileTheGameIsPaused) {
    // Local values, so that each part is judged against its parent. Both snapshots walk the same
    // tree, which lets them be compared index by index as long as the count is unchanged.
    const auto pose = [&] {
        std::vector<std::tuple<Vec3, Quat, Vec3>> parts;
        car.GetNode().Walk([&](const Node& part) {
            parts.emplace_back(part.LocalPosition(), part.LocalRotation(), part.LocalScale());
        });
        return parts;
    };
    car.StartDrive();
    RunFor(1);
    car.targetX = 5;
    RunFor(0.2f);  // steering, and the springs at work
    // Frames go on while game time stands still. A part that moves by a fixed step a frame, and
    // not by elapsed time, would drift over the 30 frames.
    Time::SetScale(0);
    const auto before = pose();
    Frames(30);
    const auto after = pose();
    ASSERT_EQ(after.size(), before.size());
    float moved = 0, turned = 0, grown = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const auto& [position, rotation, scale] = after[i];
        const auto& [position0, rotation0, scale0] = before[i];
        moved = std::max(moved, Distance(position, position0));
        turned = std::max(turned, Angle(rotation, rotation0));
        grown = std::max(grown, Distance(scale, scale0));
    }
    EXPECT_LT(moved, 1e-4f);
    EXPECT_LT(turned, 0.05f);
    EXPECT_LT(grown, 1e-4f);
}

TEST_F(Rig, ASettledRigTakesUpNewCamberToeAndSteering) {
    RunFor(0.5f);  // parked, so that every part has come to rest
    Node &axleL = *rig.WheelRL.CamberAxle, &axleR = *rig.WheelRR.CamberAxle, &target = *rig.WheelFL.WishboneTarget;
    const Quat straight = target.LocalRotation();
    // The rig is at rest when these change, so one that stopped updating once it had settled would
    // fail here.
    rig.RearCamber = 10;
    rig.RearToe = 2;
    rig.WheelColliderFL->steerAngle = 20;
    RunFor(0.5f);
    // Camber 10 tilts both sides alike, to 360 - 10 = 350. Toe is mirrored: 2 on the left, 360 - 2
    // = 358 on the right.
    EXPECT_THAT(axleL.LocalEuler(), IsNear(Vec3(350, 2, 0), 1e-3f));
    EXPECT_THAT(axleR.LocalEuler(), IsNear(Vec3(350, 358, 0), 1e-3f));
    // Steering adds its 20 degrees to the z angle that the target had at the start, and does not
    // replace that angle.
    EXPECT_LT(Angle(target.LocalRotation(), Euler(ToEuler(straight) + kForward * 20.f)), 0.01f);

    rig.RearCamber = rig.RearToe = rig.WheelColliderFL->steerAngle = 0;
    RunFor(0.5f);
    EXPECT_THAT(axleL.LocalEuler(), IsNear(kZero, 1e-3f));
    EXPECT_LT(Angle(target.LocalRotation(), straight), 0.01f);
}

TEST_F(Rig, SpringsFollowTheirWheelsTravelWithinLimits) {
    FrontWheel& front = rig.WheelFL;
    RearWheel& rear = rig.WheelRR;
    front.Spring = Part({0, 0.5f, 0});
    front.AbsorberDuster = Part({0, 0.6f, 0});
    front.AbsorberCap = Part({0, 0, 2});
    rear.Spring = Part();
    rig.CompressionLimitMin = 0.5f;
    rig.CompressionLimitMax = 1.3f;
    rig.CompressionMultiplier = 2;
    rig.FrontSpringsOffset = 0;
    rig.RearSpringsOffset = 0.1f;
    RunFor(2);

    // At rest a hub hangs half of the travel down, and a spring has its modelled length at 0.4 of it.
    const float length = 1 + 2 * 0.1f * rig.WheelColliderFL->suspensionDistance, height = MeshSize().z;
    // The hub is 0.1 of the travel past the modelled length, and the multiplier doubles that. A
    // travel of 0.2 would give 1 + 2 * 0.1 * 0.2 = 1.04.
    EXPECT_NEAR(front.Spring->LocalScale().z, length, 0.02f);
    // The rear offset of 0.1 goes through the same multiplier, which takes 0.2 off the scale.
    EXPECT_NEAR(rear.Spring->LocalScale().z, length - 0.2f, 0.02f);
    // The duster was placed 0.1 above the spring. Divided by the mesh's length, that gap becomes a
    // difference in scale.
    EXPECT_NEAR(front.AbsorberDuster->LocalScale().z, length - 0.1f / height, 0.02f);
    // The cap keeps its starting z of 2 and moves on by what the spring has gained in length, in
    // units and not in scale.
    EXPECT_NEAR(front.AbsorberCap->LocalPosition().z, 2 + height * (length - 1), 0.02f);

    // At this height the wheels hang free for the rest of the test, so the springs head for their
    // longest.
    car.Place(kUp * 30.f);
    RunFor(0.1f);
    EXPECT_NEAR(front.Spring->LocalScale().z, length + 0.1f, 0.04f) << "it stretches by 1 a second at the most";
    RunFor(0.5f);
    // Unlimited growth would have passed 1.3 by now. The comparison is exact because a clamped
    // value is the limit itself.
    EXPECT_EQ(front.Spring->LocalScale().z, 1.3f);
}

TEST_F(Rig, LinksStayAimedAndTheTieRodsPullTheRack) {
    FrontWheel &left = rig.WheelFL, &right = rig.WheelFR;
    RearWheel& rear = rig.WheelRL;
    // Pointers to the rig's own fields, so that the loop fills the rig and not copies of its
    // references.
    for (Ref<Node>* part : {&left.TieRod, &left.Wishbone, &rear.Wishbone, &rear.Absorber, &left.SteeringRackDuster,
                            &right.SteeringRackDuster, &other.SwayBarLeftPart, &other.SteeringShaft,
                            &other.SteeringRackCenter.node, &other.SteeringWheel.node})
        *part = Part();
    left.TieRodEnd = Part({-1, 0, 1});
    right.TieRodEnd = Part({1, 0, 1});
    rear.AbsorberTarget = Part({-1, 1, -2});
    other.SwayBarRightPart = Part({2, 0.2f, 0});
    other.SteeringCoupling.node = Part({0, -1, 1});
    rig.SteeringWheelAngleMultiplier = 2;
    // This frame lets the rig start with the tie rod ends at x -1 and 1. The shifts below are
    // measured from there.
    Frames();

    // The ends move by 0.1 and 0.3, and the rack follows their mean, 0.2.
    left.TieRodEnd->SetLocalPosition({-0.9f, 0, 1});
    right.TieRodEnd->SetLocalPosition({1.3f, 0, 1});
    rig.WheelColliderFL->steerAngle = 5;
    Frames(4);
    EXPECT_NEAR(other.SteeringWheel.node->LocalEuler().z, 4, 0.01f) << "a degree a frame";
    RunFor(1);
    // Steering 5 times the multiplier 2 makes 10 degrees. The coupling turns the other way, to 360
    // - 10 = 350.
    EXPECT_NEAR(other.SteeringWheel.node->LocalEuler().z, 10, 0.01f);
    EXPECT_NEAR(other.SteeringCoupling.node->LocalEuler().z, 350, 0.01f);
    EXPECT_NEAR(other.SteeringRackCenter.node->LocalPosition().x, 0.2f, 1e-3f);
    // As the rack moves 0.2 to the right, the left duster has to cover that much more and the
    // right one that much less.
    EXPECT_NEAR(left.SteeringRackDuster->LocalScale().x, 1 + 0.2f / MeshSize().x, 0.01f);
    EXPECT_NEAR(right.SteeringRackDuster->LocalScale().x, 1 - 0.2f / MeshSize().x, 0.01f);
    // Some pairs appear in both orders, because there the two parts must face each other.
    for (const auto& [part, target] : {std::pair{left.TieRod, left.TieRodEnd},
                                       {left.TieRodEnd, left.TieRod},
                                       {left.Wishbone, left.WishboneTarget},
                                       {rear.Wishbone, rear.WishboneTarget},
                                       {rear.Absorber, rear.AbsorberTarget},
                                       {other.SwayBarLeftPart, other.SwayBarRightPart},
                                       {other.SwayBarRightPart, other.SwayBarLeftPart},
                                       {other.SteeringShaft, other.SteeringCoupling.node}})
        ExpectAimed(part, target);
}

TEST_F(Rig, AWiderTrackStretchesSubframesAndShaftsAndBearsPartsWithoutAMesh) {
    // The list's type is spelled out because front and rear wheels are different classes, from
    // which no common pointer type would be deduced.
    for (SuspensionCorner* corner : std::initializer_list<SuspensionCorner*>{&rig.WheelFR, &rig.WheelRL}) {
        // The shaft itself has no mesh; its child has. The rig must find the length to stretch in
        // the child.
        corner->Driveshaft = Node::Create("Shaft", car.GetNode());
        Part().SetParent(corner->Driveshaft);
        corner->DriveshaftTarget = corner->Wheel;
    }
    for (OtherElements::Part* part :
         {&other.SubframeFLeft, &other.SubframeRRight, &other.SubframeFBridge, &other.SubframeRBridgeL})
        part->node = Part(kRight);
    other.SwayBarBridge.node = Node::Create("Bare", car.CarTrunk);
    rig.FrontAxisWidth = 110;
    rig.RearAxisWidth = 105;
    rig.RearCamber = 20;
    RunFor(1);

    const float width = MeshSize().x;
    // 110 is 10 percent over 100 and moves each front side out by 0.1: the left part from 1 to
    // 0.9. At the rear, 105 moves a side by 0.05.
    EXPECT_NEAR(other.SubframeFLeft.node->LocalPosition().x, 0.9f, 1e-4f);
    EXPECT_NEAR(other.SubframeRRight.node->LocalPosition().x, 1.05f, 1e-4f);
    // The front bridge spans both sides and grows by 2 * 0.1, while the rear one covers a single
    // side and grows by 0.05.
    EXPECT_NEAR(other.SubframeFBridge.node->LocalScale().x, 1 + 0.2f / width, 1e-4f);
    EXPECT_NEAR(other.SubframeRBridgeL.node->LocalScale().x, 1 + 0.05f / width, 1e-4f);
    EXPECT_EQ(other.SwayBarBridge.node->LocalScale(), kOne);
    EXPECT_THAT(rig.WheelFR.Driveshaft->LocalScale(), IsNear(Vec3(1, 1, 1 + 0.1f / width), 1e-4f));
    // The wider track alone would add 0.05; with a camber of 20 the shaft needs 0.02 less. The
    // mesh's width is the divisor although the shaft stretches along z.
    EXPECT_THAT(rig.WheelRL.Driveshaft->LocalScale(), IsNear(Vec3(1, 1, 1 + 0.03f / width), 1e-4f));
    ExpectAimed(rig.WheelFR.Driveshaft, rig.WheelFR.Wheel);
    ExpectAimed(rig.WheelRL.Driveshaft, rig.WheelRL.Wheel);
}

TEST_F(Rig, TheCardanIsFittedToItsSpanAndTurnsWithTheRearWheels) {
    other.CardanStart = Part({0, 0, 1});
    other.CardanEnd = Part({0, 0, -1});
    other.CardanBridge = Part({0, 0, -1 + 0.43f + 3 * 0.111f});
    other.SteeringShaft = Part();
    other.SteeringCoupling.node = Part({1.22f, 0, 0});
    other.DriveshaftRear1 = Part();
    other.DriveshaftRear1->SetLocalEuler({90, 0, 0});  // its y along the car
    // Called directly, with no frame run, so the scales below are the work of this call alone.
    rig.FitShafts();
    // The bridge is 0.43 + 0.333 = 0.763 from `CardanEnd`. Less 0.43 and divided by 0.111, that
    // gives a y scale of 3.
    EXPECT_THAT(other.CardanBridge->LocalScale(), IsNear(Vec3(1, 3, 1), 1e-3f));
    EXPECT_THAT(other.SteeringShaft->LocalScale(), IsNear(Vec3(1, 1, 2), 1e-3f));
    ExpectAimed(other.SteeringShaft, other.SteeringCoupling.node);

    car.StartDrive();
    RunFor(0.3f);
    const Vec3 before = other.CardanStart->Up();
    Frames();
    // One turn a minute is 6 degrees a second. At 300 rpm and 60 frames a second the shaft turns
    // 300 * 6 / 60 = 30 degrees in this frame.
    EXPECT_NEAR(Angle(before, other.CardanStart->Up()), rig.WheelColliderRL->Rpm() * 6 / mFrameRate, 0.5f);
    ExpectAimed(other.CardanStart, other.CardanEnd);
    ExpectAimed(other.CardanEnd, other.CardanStart);
}

}  // namespace
}  // namespace vehicles
