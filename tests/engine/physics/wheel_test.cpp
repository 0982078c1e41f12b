#include "engine/physics/physics_test.h"
#include "support/test_vehicle.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Wheels : public PhysicsTest {
protected:
    void AddVehicle(Vec3 position = kZero) {
        mCar = Build(std::string(kTestVehicle));
        mCar->SetName("Car");
        mCar->SetPosition(position);
        mBody = mCar->Get<RigidBody>();
        mWheels = mCar->GetAllInChildren<WheelCollider>();
    }
    static void AddFloor() { Box("Floor", {0, -1, 0}, {200, 2, 2000}, "Road"); }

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
        EXPECT_NEAR(mCar->Position().y, 0, 0.01f) << spring << " " << mass;
        EXPECT_LT(Length(mBody->AngularVelocity()), 0.01f);
        EXPECT_NEAR(mWheels[0]->HubPosition().y, mWheels[0]->radius, 0.005f);
    }
}

TEST_F(Wheels, StandOnRibbonsButNotOnTriggers) {
    AddFloor();
    Trigger("Sensor", kZero, {10, 0.4f, 10}, "Road");
    Box("Ribbon", {0, 0, 1.3f}, {10, 0.06f, 1}, "AccelerationRibbon");
    AddVehicle();
    Frames(5);
    EXPECT_EQ(mWheels[0]->GroundHit()->collider->GetNode().Name(), "Ribbon");
    EXPECT_EQ(mWheels[2]->GroundHit()->collider->GetNode().Name(), "Floor");
}

TEST_F(Wheels, DriveAndBrakeWithAnRpmThatFollowsTheGround) {
    AddFloor();
    AddVehicle();
    mWheels[2]->motorTorque = mWheels[3]->motorTorque = 2625;  // 10 units a second squared
    RunFor(2);
    EXPECT_NEAR(mBody->Velocity().z, 20, 0.3f);
    EXPECT_NEAR(mWheels[0]->Rpm() * 0.03665f, mBody->Velocity().z, 0.3f);

    mBody->SetVelocity({10, 0, 20});
    RunFor(0.04f);
    EXPECT_GT(mBody->Velocity().x, 9) << "the tyres must leave the slide that steers the car";

    mWheels[2]->motorTorque = mWheels[3]->motorTorque = 0;
    mWheels[0]->brakeTorque = mWheels[1]->brakeTorque = 2625;
    RunFor(3);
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
            ramp.Get<BoxCollider>()->SetCenter({0, -0.5f, 4});
            ramp.SetEulerAngles({-12, 0, 0});
            const Recorder& gate = Trigger("Gate", {0, 0, kGate}, {18, 10, 0.05f}, "Sensor").Add<Recorder>();
            const Recorder& wall = Box("Wall", {0, 0, kWall}, {18, 20, 0.1f}, "Boundary").Add<Recorder>();
            AddVehicle({0, 0, start});
            mBody->SetConstraints(Freeze::RotationY | Freeze::RotationZ);
            mBody->angularDrag = 10;  // stands in for a car's self-righting
            mBody->SetVelocity(kForward * kSpeed);

            float hop = 0, apex = 0, furthest = 0;
            RunUntil(
                [&] { return hop = std::max(hop, std::abs(mCar->Position().y)), mCar->Position().z > kRampStart - 10; },
                20);
            EXPECT_LT(hop, 0.005f);
            EXPECT_NEAR(mBody->Velocity().z, kSpeed, 0.01f);

            RunUntil([&] { return apex = std::max(apex, mCar->Position().y), mCar->Position().z > kGate; });
            EXPECT_NEAR(apex, 5.3f, 1) << "what the ramp's slope gives, and no kick besides";
            EXPECT_GT(mBody->Velocity().z, 0.92f * kSpeed);
            EXPECT_NEAR(mCar->Position().y, 0, 0.05f);

            RunUntil([&] { return furthest = std::max(furthest, mCar->Position().z), false; }, 2);
            EXPECT_LT(furthest, kWall - 1.9f);
            EXPECT_THAT(gate.log, ElementsAre("enter Car", "exit Car"));
            EXPECT_THAT(wall.log, ElementsAre("hit Car"));
        }
}

}  // namespace
}  // namespace engine
