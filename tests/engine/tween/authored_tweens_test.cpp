/*
 * Builds nodes from JSON with tween components and checks how these play, pause and restart as
 * game time runs. The rotation starts by itself, while the path stands still until Play is called.
 */
#include "engine/tween/authored_tweens.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using AuthoredTweens = EngineTest;

TEST_F(AuthoredTweens, OutliveAKillOfTheirNodeAndPauseResumeAndRestart) {
    Node& turntable = Build(R"({"rotation": [0, 10, 0], "components": {"TweenAnimation":
        {"kind": "rotate", "to": [0, 360, 0], "duration": 4, "ease": "Linear"}}})");
    TweenAnimation& spin = turntable.Get<TweenAnimation>();
    const auto yawAfterASecond = [&] {
        RunFor(1);
        return std::round(turntable.LocalEuler().y);
    };

    // The authored spin survives this. Its 360 degrees are added to the starting yaw of 10, so one
    // second of four gives 10 + 90 = 100.
    tween::Kill(turntable);
    EXPECT_EQ(yawAfterASecond(), 100);
    spin.Pause();
    EXPECT_EQ(yawAfterASecond(), 100);
    spin.Play();
    EXPECT_EQ(yawAfterASecond(), 190);
    spin.Pause();
    turntable.SetLocalEuler({0, 45, 0});
    // Restart goes back to the authored yaw of 10, not to the 45 just set, so a second later it is
    // 100 again.
    spin.Restart();
    EXPECT_EQ(yawAfterASecond(), 100);
    turntable.SetActive(false);
    EXPECT_EQ(yawAfterASecond(), 100);
    turntable.SetActive(true);
    EXPECT_EQ(yawAfterASecond(), 190);
}

TEST_F(AuthoredTweens, APathWaitsToBePlayedThenKeepsAnEvenSpeedThroughItsWaypoints) {
    Node& plane = Build(R"({"components": {"TweenPath":
        {"waypoints": [[0, 0, 5], [20, 0, 10]], "duration": 2, "lookAhead": true}}})");
    RunFor(1);
    EXPECT_EQ(plane.Position(), kZero);

    plane.Get<TweenPath>()->Play();
    float nearestToWaypoint = kInfinity;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = plane.Position();
        Frames();
        // An even speed means equal steps: 120 frames of about 0.217 make a curve of some 26
        // units, slightly longer than the straight legs of 5 and 20.6.
        EXPECT_NEAR(Distance(plane.Position(), before), 0.217, 0.01) << frame;
        EXPECT_LT(Angle(plane.Forward(), plane.Position() - before), 15) << frame;
        nearestToWaypoint = std::min(nearestToWaypoint, Distance(plane.Position(), {0, 0, 5}));
    }
    // With steps of 0.217, a curve through the waypoint has a frame within half a step of it.
    EXPECT_LT(nearestToWaypoint, 0.11f);
    EXPECT_EQ(plane.Position(), Vec3(20, 0, 10));
}

}  // namespace
}  // namespace engine
