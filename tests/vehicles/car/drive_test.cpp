/*
 * Drives the host car and checks speed, steering, jumps, special ground, knocks and standing
 * still. The Driving tests run once for each frame rate, with the same limits, so behaviour that
 * depends on the length of a frame shows up as a failure; the Cars tests run at the fixture's own
 * rate. The usual course is to bring a car up to speed, set its targetX or its idling flag, and
 * gather extremes in a callback while time passes. The limits are then checked against the worst
 * moment and not just the last.
 */
#include "engine/base/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_graph.h"
#include "vehicles/car/suspension.h"
#include "vehicles/road_test.h"

namespace vehicles {
namespace {

/// Runs at each of the frame rates that the game has to feel the same at.
class Driving : public RoadTest, public testing::WithParamInterface<float> {
protected:
    Driving() { mFrameRate = GetParam(); }

    CarHost& AddHostAtSpeed(int carIndex = 1) {
        CarHost& car = AddHost(kZero, carIndex);
        car.StartDrive();
        RunFor(3);
        return car;
    }
    static float Speed(const Car& car) { return car.mainRigidbody().Velocity().z; }
    // Euler angles may come as 359 for a nose just one degree off level; DeltaAngle turns that
    // into 1.
    static float Pitch(const Car& car) { return std::abs(DeltaAngle(0, car.GetNode().EulerAngles().x)); }

    /// Across the whole road, rising from `z` on.
    void AddRamp(float z, float length, float degrees) {
        Node& ramp = AddBox("Road", {0, 0, z}, {2 * kHalfWidth, 1, length});
        // Moves the box so that the node sits on its near top edge: the top is at height 0 and the
        // length runs forward from z. The tilt then turns about that edge and leaves no step. A
        // length of 7 at 10 degrees rises about 1.2.
        ramp.Get<BoxCollider>()->SetCenter({0, -0.5f, length / 2});
        ramp.SetEulerAngles({-degrees, 0, 0});
    }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, Driving, testing::Values(30.f, 60.f, 144.f));

TEST_P(Driving, EveryCarReachesAndHoldsTheSpeedOfItsRpm) {
    for (const HostTemplate* row : HostTemplate::Lis()) {
        SCOPED_TRACE(row->key);
        CarHost& car = AddHostAtSpeed(row->car->Index);
        for (const bool idling : {false, true}) {
            car.idlingDrive = idling;
            // Time to settle, so that the change of speed itself does not count as an error.
            RunFor(1.5f);
            const float wanted = kSpeedPerRpm * (idling ? row->mcf_idle_drive_rpm : row->mcf_max_rpm);
            float error = 0, pitch = 0;
            Watch(2, [&] {
                error = std::max(error, std::abs(Speed(car) - wanted));
                pitch = std::max(pitch, Pitch(car));
            });
            EXPECT_LT(error, 1) << "idling: " << idling;
            EXPECT_LT(pitch, 1.5f) << "idling: " << idling;
        }
        car.GetNode().DestroyNow();
    }
}

TEST_P(Driving, FollowsItsTargetAtOnceAndWithoutWobble) {
    CarHost& car = AddHostAtSpeed();
    for (const bool sprinting : {false, true})
        for (const float target : {5.f, 4.5f, -5.f}) {
            SCOPED_TRACE(fmt::format("to {}, sprinting: {}", target, sprinting));
            if (sprinting) car.StartAccelerate(2, 1);
            const float start = car.Position().x;
            car.targetX = target;
            float way = 0, backward = 0;
            const auto look = [&] {
                // The share of the way covered, in either direction: from 5 to 4.5, being at 4.6
                // gives 0.8. Each target differs from the one before, which keeps the divisor away
                // from zero. Overshooting gives more than 1, and the return from it counts as
                // `backward`.
                const float now = (car.Position().x - start) / (target - start);
                backward = std::max(backward, way - now);
                way = std::max(way, now);
            };
            Watch(0.25f, look);
            EXPECT_GT(way, 0.55f);
            Watch(1, look);
            EXPECT_NEAR(car.Position().x, target, 0.02f);
            EXPECT_LT(backward, 0.02f);
        }
}

TEST_P(Driving, StaysOnTheRoadWhateverTheFingerAndTheRamsDo) {
    CarHost& car = AddHostAtSpeed();
    float widest = 0, highest = 0, slowest = kInfinity;
    const auto look = [&] {
        widest = std::max(widest, std::abs(car.Position().x));
        highest = std::max(highest, std::abs(car.Position().y));
        slowest = std::min(slowest, Speed(car));
    };
    for (const float side : {1.f, -1.f, 1.f})
        Watch(8, [&] {
            // Set again on each call, because the car writes the value it has limited to the road
            // back into targetX.
            car.targetX = side * 100;
            look();
        });
    // Judged before the knocks begin, as those may well slow the car.
    EXPECT_GT(slowest, 27) << "neither the wall nor its seams hold the car back";
    for (int knock = 0; knock < 20; ++knock) {
        // Two knocks to one side, then two to the other, so the car is also hit again while
        // already off its line.
        car.Hit(knock % 4 < 2);
        Watch(0.6f, look);
        car.targetX = Random::Range(-20.f, 20.f);
        Watch(0.4f, look);
    }
    EXPECT_LT(widest, kHalfWidth - 0.5f);
    EXPECT_LT(highest, 0.4f);
}

TEST_P(Driving, LandsJumpsUprightAndDrivesOn) {
    for (const auto& [degrees, sprint] : {std::pair{10.f, false}, {18.f, false}, {18.f, true}, {28.f, true}}) {
        SCOPED_TRACE(fmt::format("{} degrees, sprinting: {}", degrees, sprint));
        // The frame rate is passed on, so that the new road runs at the one under test.
        NewRoad(GetParam());
        AddRamp(110, 7, degrees);
        CarHost& car = AddHostAtSpeed();
        if (sprint) car.StartAccelerate(5, 1);
        ASSERT_TRUE(RunUntil([&] { return car.Position().z > 119; }));
        // The ramp ends before 117, so the car has to be in the air here. If it were not, the wait
        // for the landing would end at once and prove nothing.
        ASSERT_FALSE(car.IsGrounded());
        car.targetX = 4;
        ASSERT_TRUE(RunUntil([&] { return car.IsGrounded(); }));
        EXPECT_LT(Pitch(car), 20);

        float lowest = 0, slowest = kInfinity;
        Watch(1.2f, [&] {
            // Starts at the height of the road, so only a dip below it counts: the body has to
            // sink by 0.1 to 0.4 on its springs.
            lowest = std::min(lowest, car.Position().y);
            slowest = std::min(slowest, Speed(car));
        });
        EXPECT_THAT(lowest, testing::AllOf(testing::Lt(-0.1f), testing::Gt(-0.4f)))
            << "the springs give, within limits";
        EXPECT_GT(slowest, 18);
        EXPECT_LT(Pitch(car), 2);
        EXPECT_THAT(Vec2(car.Position()), IsNear(Vec2(4, 0), 0.05f));
    }
}

TEST_P(Driving, ARibbonPushesEveryThirdOfASecondAndASlowZoneDrags) {
    struct Ribbon : Component, SprintGround {};
    struct Mud : Component, SlowGround {};
    // It is the component that makes the ground push. The box at 300 has the same name and none of
    // it, and must do nothing.
    AddBox("AccelerationRibbon", {0, 0, 110}, {16, 0.06f, 20}).Add<Ribbon>();
    AddBox("AccelerationRibbon", {0, 0, 300}, {16, 0.06f, 20});  // without its element: plain ground
    AddBox("SlowZone", {0, 0, 400}, {16, 0.06f, 60}).Add<Mud>().drag = 1.5f;
    CarHost& car = AddHostAtSpeed();
    const auto driveTo = [&](float z) { ASSERT_TRUE(RunUntil([&] { return car.Position().z > z; })); };

    driveTo(125);
    car.idlingDrive = true;  // a sprint does not brake
    RunFor(1);
    // Idling was switched on in mid-sprint, and the speed still has to be that of the sprint.
    EXPECT_NEAR(Speed(car), kSpeedPerRpm * car.mcf_accelerate_max_rpm, 1.5f);
    car.idlingDrive = false;
    driveTo(350);
    // The ribbon is 20 long: the car is on it long enough for a second push after a third of a
    // second, but not for a third one. The plain box, passed by now, has added nothing.
    EXPECT_THAT(mScene->calls, testing::ElementsAre("SetCameraSprintView", "ExcuteUrgentTask accelerate",
                                                    "ExcuteUrgentTask accelerate", "SetCameraRunningView"));
    driveTo(425);
    EXPECT_LT(Speed(car), 16);
    driveTo(520);
    EXPECT_GT(Speed(car), 28);
}

using Cars = RoadTest;

TEST_F(Cars, KeepFurtherFromASlantedWallAndBearACrampedRoad) {
    CarHost& car = AddHost();
    // Without drive the car stays beside the wall that is put up below.
    car.mcf_max_motorTorque = 0;
    car.StartDrive();
    const auto limit = [&](float target) {
        // One frame is enough for the car to cut the target down to what it may reach, which is
        // then read back.
        car.targetX = target;
        Frames();
        return car.targetX;
    };
    EXPECT_NEAR(limit(100), kHalfWidth - 0.675f, 1e-3f);
    Node& wall = AddBox("Boundary", {6, 0, 0}, {0.02f, 10, 4});
    wall.SetEulerAngles({0, 45, 0});
    // Comes to about 2.88: the gap of 0.675 as before, and a further 2.45 for the slant.
    EXPECT_NEAR(limit(100), 6 - 0.675f - std::sqrt(6.f), 0.05f);
    // Turned almost straight across the road, where a distance worked out from the slant could
    // grow without bound.
    wall.SetEulerAngles({0, 89.9f, 0});
    EXPECT_TRUE(std::isfinite(limit(100)));
    RunFor(1);
    EXPECT_LT(std::abs(car.Position().x), kHalfWidth);
}

TEST_F(Cars, AKnockTakesTheSteeringForHalfASecondAndLeavesATrace) {
    CarHost& car = AddHost();
    car.StartDrive();
    RunFor(3);
    car.Hit(true);
    RunFor(0.45f);
    // 0.45 seconds after the knock the car is still out of control; a second later it has to be
    // driving again.
    EXPECT_EQ(car.StateName, DriveState::outControl);
    RunFor(1);
    EXPECT_EQ(car.StateName, DriveState::running);
    EXPECT_LT(car.Position().x, -4) << "it does not swing back to its old lane";

    // Counted over the whole scene, so traces are found wherever they hang.
    const auto traces = [] { return Service<SceneGraph>().Root().GetAllInChildren<LineRenderer>().size(); };
    EXPECT_EQ(traces(), 2u);
    RunFor(5);
    EXPECT_EQ(traces(), 0u);
}

TEST_F(Cars, RammingThrowsAnAICarOutOfControlButARubDoesNot) {
    for (const auto& [closing, rammed] : {std::pair{3.f, false}, {12.f, true}}) {
        NewRoad();
        CarHost& car = AddHost();
        CarAI& other = AddAI("scout", {0, 0, 4.8f});
        other.ToDynamic();
        other.Wait();
        // The other car is waiting, so this is also the speed at which they meet.
        car.mainRigidbody().SetVelocity(kForward * closing);
        RunFor(0.4f);
        // A ram at 12 has to pass on more than 9.6; for a rub at 3 it is enough that the other car
        // is pushed along at more than 1.
        EXPECT_GT(other.mainRigidbody().Velocity().z, rammed ? 0.8f * closing : 1) << closing;
        EXPECT_EQ(other.StateName == DriveState::outControl, rammed) << closing;
    }
}

TEST_F(Cars, AShowCarStandsStillOnItsWheels) {
    // A show car has to manage without a game scene.
    Game().SetGameScene(nullptr);
    CarHost& car = CarHost::Create(HostTemplate::ByIndex(1), *mWorld);
    car.JustShow = true;
    car.Place({0, 1, 0});
    for (WheelCollider& wheel : car.CarWheels->GetAllInChildren<WheelCollider>()) wheel.spring = 100000;
    RunFor(10);
    EXPECT_THAT(car.Position(), IsNear(kZero, 0.03f));
    EXPECT_THAT(car.GetNode().Forward(), IsNear(kForward, 0.01f));
    const SuspensionSportcar& rig = *car.Get<SuspensionSportcar>();
    // The drawn wheel's centre is one radius above the road, so it neither floats nor sinks in.
    EXPECT_NEAR(rig.WheelRL.Wheel->Position().y, rig.WheelColliderRL->radius, 0.01f);
}

}  // namespace
}  // namespace vehicles
