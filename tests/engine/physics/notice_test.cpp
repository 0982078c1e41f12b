/*
 * Checks which trigger and collision notices reach a listener, in what order and how often. A
 * Recorder on a node logs enters, exits and hits by name and counts the stays, while bodies sent
 * off at a constant velocity make the encounters happen at known times. Each test then compares
 * the whole log, so a notice too many fails it just as a missing one does.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notices = PhysicsTest;

TEST_F(Notices, TriggersMeetSolidsAndTriggersOnLayersThatMeetButNotTheirOwnBody) {
    Node& mover = Trigger("Mover", kZero, kOne, "CarBody");
    Trigger("Own", kZero, kOne, "WeaponZone").SetParent(mover);
    Launch(mover, {0, 0, 10});
    const Recorder& heard = mover.Add<Recorder>();
    const Recorder& wall = Box("Wall", {0, 0, 3}).Add<Recorder>();
    Trigger("Gate", {0, 0, 6}, kOne, "Sensor");
    Trigger("Stranger", {0, 0, 9}, kOne, "SlowZone");
    Trigger("Paint", {0, 0, 3}, Vec3(0.1f)).SetLayer(Layers::Named("Road"));  // static against static: nothing
    RunFor(1.5f);
    // The wall overlaps the mover from z 2 to 4, while the tiny Paint does so from 2.45 to 3.55,
    // so its pair of notices is nested within the wall's.
    EXPECT_THAT(heard.log,
                ElementsAre("enter Wall", "enter Paint", "exit Paint", "exit Wall", "enter Gate", "exit Gate"));
    EXPECT_THAT(wall.log, ElementsAre("enter Mover", "exit Mover"));
    // Two units of overlap at 10 units a second last 0.2 s, which is ten steps of 0.02 s.
    EXPECT_NEAR(wall.stays, 10, 1);
}

TEST_F(Notices, APairOutlivesSleepAndAChangeToTriggerAndEndsWithASwitchOff) {
    Recorder& zone = Trigger("Zone", kZero, Vec3(5)).Add<Recorder>();
    Node& guest = Box("Guest", kZero);
    Launch(guest, kZero);
    RunFor(4);
    guest.Get<Collider>()->SetTrigger(true);
    RunFor(1);
    EXPECT_THAT(zone.log, ElementsAre("enter Guest"));
    // Five seconds of 0.02 s steps: the stays go on while the guest rests and after its collider
    // has turned into a trigger.
    EXPECT_NEAR(zone.stays, 250, 1);

    guest.SetActive(false);
    Frames(2);
    guest.SetActive(true);
    Frames(2);
    guest.Destroy();
    Frames(4);
    // Switching off ends the pair with an exit and switching on begins a new one, but destroying
    // the guest adds no exit.
    EXPECT_THAT(zone.log, ElementsAre("enter Guest", "exit Guest", "enter Guest"));
}

TEST_F(Notices, AreaOnAnAnimatedMirroredNodeIsWhereItIsDrawn) {
    Node& arm = Node::Create("Arm");
    Node& blade = Trigger("Blade", {3, 0, 0});
    blade.SetParent(arm);
    const Recorder& heard = blade.Add<Recorder>();
    Launch(Box("Target", {-6, 0, 0}), kZero);
    Frames(2);
    EXPECT_THAT(heard.log, IsEmpty());
    // Scaling the parent by -2 carries the blade from x 3 to x -6, right onto the target, though
    // nothing on the blade itself was set.
    arm.SetLocalScale({-2, 1, 1});
    Frames(2);
    EXPECT_THAT(heard.log, ElementsAre("enter Target"));
}

TEST_F(Notices, AFastSmallBodyDoesNotSkipAThinTrigger) {
    const Recorder& gate = Trigger("Gate", {0, 0, 10}, {100, 5, 0.05f}).Add<Recorder>();
    // A shot covers 1.2 units in a step, far more than shot and gate are thick together. The
    // starts, 0.06 apart, spread over nearly one whole step, so the shots reach the gate at
    // different phases; 1 unit apart in x, they miss each other.
    for (int i = 0; i < 20; ++i) Launch(Box("Shot", Vec3(1, 0, 0.06f) * static_cast<float>(i), Vec3(0.1f)), {0, 0, 60});
    RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(gate.log, "enter Shot"), 20);
    EXPECT_EQ(std::ranges::count(gate.log, "exit Shot"), 20);
}

TEST_F(Notices, ACollisionComesOnceToTheBodyWithTheVelocitiesOfTheApproach) {
    Node& car = Node::Create("Car");
    Box("Left", {-0.3f, 0, 0}).SetParent(car);
    Box("Right", {0.3f, 0, 0}).SetParent(car);
    Launch(car, {0, 0, 8});
    Node& other = Box("Other", {0, 0, 3});
    Launch(other, {0, 0, 2});
    const Recorder &own = car.Add<Recorder>(), &theirs = other.Add<Recorder>();
    RunFor(1);
    // Both boxes of the car strike, but the notice is for the body, so it comes once and bears the
    // name of the body's node.
    EXPECT_THAT(own.log, ElementsAre("hit Other"));
    EXPECT_THAT(theirs.log, ElementsAre("hit Car"));
    // The other's velocity less one's own before the impact: 2 - 8 = -6 for the car, 8 - 2 = 6 for
    // the other.
    EXPECT_THAT(own.relativeVelocity, IsNear(Vec3(0, 0, -6), 1e-3f));
    EXPECT_THAT(theirs.relativeVelocity, IsNear(Vec3(0, 0, 6), 1e-3f));
    EXPECT_THAT(own.normal, IsNear(-kForward, 1e-3f));
}

TEST_F(Notices, AListenerMayDestroyWhatLaterNoticesAreAbout) {
    struct Eater : Recorder {
        void OnTriggerEnter(Collider& other) override {
            // Logged first, because the name is read from a node that the next line destroys along
            // with its parent.
            Recorder::OnTriggerEnter(other);
            other.GetNode().Parent()->DestroyNow();
        }
    };
    const Eater& eater = Trigger("Mouth", kZero, Vec3(5)).Add<Eater>();
    Node& food = Node::Create("Food");
    Box("First", kZero).SetParent(food);
    Box("Second", kZero).SetParent(food);
    Launch(food, kZero);
    Frames(5);
    EXPECT_THAT(eater.log, ElementsAre("enter First"));
    // The second box goes with the parent inside the first notice, so neither its enter nor any
    // stay may follow.
    EXPECT_EQ(eater.stays, 0);
}

}  // namespace
}  // namespace engine
