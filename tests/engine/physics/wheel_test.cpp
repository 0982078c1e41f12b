/*
 * Checks the wheel suspension, its sub-steps, its ground contact and its drive on a whole test
 * vehicle. The fixture keeps handles to the car, its body and its wheels, which AddVehicle
 * replaces, so after a Restart the car has to be built again before any wheel is set up. The tests
 * settle, load, drop or drive the car and mostly read the height of its node, which is 0 at rest
 * on a floor whose top is at 0.
 */
#include "engine/physics/physics_test.h"
#include "support/test_vehicle.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Bears down on its body in every step, as a load on the roof would.
struct Load : Component {
    // Runs in each fixed step, since a force acts for one step only and a lasting load has to be
    // renewed.
    void OnFixedUpdate() override { GetNode().Get<RigidBody>()->AddForce(-kUp * force); }
    float force = 0;
};

class Wheels : public PhysicsTest {
protected:
    // Builds the car at its place and takes new handles; those of an earlier car are dropped.
    void AddVehicle(Vec3 position = kZero) {
        mCar = Build(std::string(kTestVehicle));
        mCar->SetName("Car");
        mCar->SetPosition(position);
        mBody = mCar->Get<RigidBody>();
        mWheels = mCar->GetAllInChildren<WheelCollider>();
    }
    static void AddFloor() { Box("Floor", {0, -1, 0}, {200, 2, 2000}, "Road"); }
    // Works on the wheels gathered by AddVehicle, so it has to come after it.
    void SetSprings(float spring, float speedThreshold, int stepsBelow, int stepsAbove) {
        for (const auto& wheel : mWheels) {
            wheel->spring = spring;
            wheel->ConfigureVehicleSubsteps(speedThreshold, stepsBelow, stepsAbove);
        }
    }

    Ref<Node> mCar;
    Ref<RigidBody> mBody;
    std::vector<Ref<WheelCollider>> mWheels;
};

TEST_F(Wheels, SettleAtTheSameHeightWhateverTheSpringAndTheMass) {
    for (const auto& [spring, mass] : {std::pair{35000.f, 1500.f}, {100000.f, 1500.f}, {100000.f, 200.f}}) {
        Restart();
        AddFloor();
        AddVehicle({0, 2, 0});
        mCar->SetEulerAngles({5, 0, 5});
        mBody->SetMass(mass);
        for (const auto& wheel : mWheels) wheel->spring = spring;
        RunFor(4);
        // The rest height may not depend on the spring: a softer one or a heavier car must still
        // settle with the node at 0 and the hubs one radius above the floor.
        EXPECT_NEAR(mCar->Position().y, 0, 0.01f) << spring << " " << mass;
        EXPECT_LT(Length(mBody->AngularVelocity()), 0.01f);
        EXPECT_NEAR(mWheels[0]->HubPosition().y, mWheels[0]->radius, 0.005f);
    }
}

// For a wheel of 375 kg a step of 0.02 s softens these springs and dampers (each damps a little under a third of the
// critical); fifty sub-steps take them as they are.
TEST_F(Wheels, InSubstepsHoldAStiffSpringAtItsStiffnessAndRestStillOnIt) {
    constexpr float kLoad = 1500 * 9.81f;  // the body's own weight again
    std::vector<float> sags;
    for (const auto& [spring, damper, substeps] :
         {std::tuple{1e6f, 11000.f, 50}, {1e6f, 11000.f, 1}, {1e8f, 1e5f, 50}}) {
        SCOPED_TRACE(fmt::format("spring {} in {} sub-steps", spring, substeps));
        Restart();
        AddFloor();
        AddVehicle({0, 0.2f, 0});
        mCar->SetEulerAngles({3, 0, 3});
        SetSprings(spring, 0, substeps, substeps);
        for (const auto& wheel : mWheels) wheel->damper = damper;
        RunFor(2);
        float shake = 0, tilt = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            // The car should be at rest at height 0, so the height itself is the measure of the
            // shake.
            shake = std::max(shake, std::abs(mCar->Position().y));
            tilt = std::max(tilt, Angle(mCar->Up(), kUp));
        }
        EXPECT_LT(shake, 1e-4f);
        EXPECT_LT(tilt, 0.01f);

        // Under its own weight the car rests at 0 with any spring, so only an added load brings
        // out the stiffness.
        mCar->Add<Load>().force = kLoad;
        RunFor(2);
        sags.push_back(-mCar->Position().y);
    }
    // Four springs of 1e6 share 14715, which makes a sag of about 0.0037; the third case has
    // springs a hundred times as stiff and sags a hundredth of that.
    EXPECT_NEAR(sags[0], kLoad / 4e6f, 0.3f * kLoad / 4e6f);
    EXPECT_GT(sags[1], 2 * sags[0]) << "one step softens the spring";
    EXPECT_NEAR(sags[2], kLoad / 4e8f, 1e-4f);
}

TEST_F(Wheels, TakeTheSubstepsOfTheBodysSpeed) {
    // Dropped onto stiff springs at 20 units a second, from where one step and fifty part clearly.
    const auto drop = [&](const std::function<void()>& set) {
        // Each drop starts in a fresh scene, so two runs with the same number of sub-steps can be
        // compared height by height for exact equality.
        Restart();
        AddFloor();
        AddVehicle({0, 0.3f, 0});
        for (const auto& wheel : mWheels) wheel->damper = 11000;
        set();
        mBody->SetVelocity(kForward * 20.f);
        std::vector<float> heights;
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            heights.push_back(mCar->Position().y);
        }
        return heights;
    };
    const auto split = drop([&] { SetSprings(1e6f, 0, 50, 50); });
    const auto single = drop([&] { SetSprings(1e6f, 0, 1, 1); });
    // Softened by the single step, the springs let the car dip clearly deeper. Without this gap
    // the equalities below would prove nothing.
    EXPECT_LT(std::ranges::min(single), std::ranges::min(split) - 0.02f);
    // The car goes at 20: above a threshold of 10 the last number counts, below one of 30 the
    // number before it. So this drop and the next take fifty sub-steps, and the two after them
    // take one.
    EXPECT_EQ(drop([&] { SetSprings(1e6f, 10, 1, 50); }), split);
    EXPECT_EQ(drop([&] { SetSprings(1e6f, 30, 50, 1); }), split);
    EXPECT_EQ(drop([&] { SetSprings(1e6f, 10, 50, 1); }), single);
    EXPECT_EQ(drop([&] { SetSprings(1e6f, 30, 1, 50); }), single);
    // Sets only the stiffness and leaves the sub-steps as the wheels come.
    EXPECT_EQ(drop([&] {
                  for (const auto& wheel : mWheels) wheel->spring = 1e6f;
              }),
              single)
        << "one step at first";
}

TEST_F(Wheels, StandOnRibbonsButNotOnTriggers) {
    AddFloor();
    Trigger("Sensor", kZero, {10, 0.4f, 10}, "Road");
    Box("Ribbon", {0, 0, 1.3f}, {10, 0.06f, 1}, "AccelerationRibbon");
    AddVehicle();
    Frames(5);
    // The ribbon's top is at 0.03 and the sensor's at 0.2, so a wheel that stood on triggers would
    // name the sensor here. The ribbon spans z 0.8 to 1.8, so the rear wheels stay on the floor.
    EXPECT_EQ(mWheels[0]->GroundHit()->collider->GetNode().Name(), "Ribbon");
    EXPECT_EQ(mWheels[2]->GroundHit()->collider->GetNode().Name(), "Floor");
}

TEST_F(Wheels, DriveAndBrakeWithAnRpmThatFollowsTheGround) {
    AddFloor();
    AddVehicle();
    mWheels[2]->motorTorque = mWheels[3]->motorTorque = 2625;  // 10 units a second squared
    RunFor(2);
    EXPECT_NEAR(mBody->Velocity().z, 20, 0.3f);
    // The factor turns revolutions a minute into units a second, as a radius of 0.35 gives: 20
    // units a second are about 546 revolutions. This wheel has no motor, so only the ground can
    // turn it.
    EXPECT_NEAR(mWheels[0]->Rpm() * 0.03665f, mBody->Velocity().z, 0.3f);

    mBody->SetVelocity({10, 0, 20});
    RunFor(0.04f);
    EXPECT_GT(mBody->Velocity().x, 9) << "the tyres must leave the slide that steers the car";

    mWheels[2]->motorTorque = mWheels[3]->motorTorque = 0;
    mWheels[0]->brakeTorque = mWheels[1]->brakeTorque = 2625;
    RunFor(3);
    // The brakes act with the same torque as the motors did, so 20 units a second take about 2 s;
    // the rest of the time shows that the car stays stopped and does not roll back.
    EXPECT_NEAR(mBody->Velocity().z, 0, 0.2f);
}

TEST_F(Wheels, AtSixtyCrossSeamsAndARampAndMeetAThinTriggerAndAThinWall) {
    constexpr float kSpeed = 60, kSegment = 7, kRampStart = 100 * kSegment + 20, kGate = 900, kWall = 950;
    for (const float frameRate : {30.f, 60.f, 144.f})
        for (const float start : {0.f, 0.3f, 0.6f, 0.9f}) {  // every phase of the step against the obstacles
            SCOPED_TRACE(fmt::format("{} frames a second from {}", frameRate, start));
            Restart();
            mFrameRate = frameRate;
            for (float z = 0; z < 1000; z += kSegment) Box("Road", {0, -0.5f, z}, {18, 1, kSegment}, "Road");
            Node& ramp = Box("Ramp", {0, 0, kRampStart}, {18, 1, 8}, "Road");
            // Puts the node at the top edge where the ramp begins, so the turn below lifts the far
            // end and leaves that edge level with the road.
            ramp.Get<BoxCollider>()->SetCenter({0, -0.5f, 4});
            ramp.SetEulerAngles({-12, 0, 0});
            const Recorder& gate = Trigger("Gate", {0, 0, kGate}, {18, 10, 0.05f}, "Sensor").Add<Recorder>();
            const Recorder& wall = Box("Wall", {0, 0, kWall}, {18, 20, 0.1f}, "Boundary").Add<Recorder>();
            AddVehicle({0, 0, start});
            // Yaw and roll are locked; pitch stays free, as the car needs it on the ramp.
            mBody->SetConstraints(Freeze::RotationY | Freeze::RotationZ);
            mBody->angularDrag = 10;  // stands in for a car's self-righting
            mBody->SetVelocity(kForward * kSpeed);

            float hop = 0, apex = 0, furthest = 0;
            // The condition also serves as a probe: it notes the greatest height, then the value
            // after the comma decides whether to stop. It ends 10 units before the ramp, so the
            // climb does not count as a hop.
            RunUntil(
                [&] { return hop = std::max(hop, std::abs(mCar->Position().y)), mCar->Position().z > kRampStart - 10; },
                20);
            EXPECT_LT(hop, 0.005f);
            EXPECT_NEAR(mBody->Velocity().z, kSpeed, 0.01f);

            RunUntil([&] { return apex = std::max(apex, mCar->Position().y), mCar->Position().z > kGate; });
            EXPECT_NEAR(apex, 5.3f, 1) << "what the ramp's slope gives, and no kick besides";
            EXPECT_GT(mBody->Velocity().z, 0.92f * kSpeed);
            EXPECT_NEAR(mCar->Position().y, 0, 0.05f);

            // The condition stays false, so the full 2 s run; the wall is 50 units on, less than a
            // second away at this speed.
            RunUntil([&] { return furthest = std::max(furthest, mCar->Position().z), false; }, 2);
            // The car's middle must stop well before the wall's face at 949.95, although the wall
            // is only 0.1 thick against 1.2 units a step.
            EXPECT_LT(furthest, kWall - 1.9f);
            EXPECT_THAT(gate.log, ElementsAre("enter Car", "exit Car"));
            EXPECT_THAT(wall.log, ElementsAre("hit Car"));
        }
}

}  // namespace
}  // namespace engine
