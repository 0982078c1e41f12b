/*
 * Runs the engine's clocks frame by frame through the fixture and checks what falls due: physics
 * steps, delayed and repeating calls, coroutines and the wall clock. Stepper logs into its own
 * counter and story, so the order of the text shows the order of events. Scaling time to zero
 * tells game time apart from real time.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

struct Stepper : Component {
    int steps = 0;
    std::string story;

    void OnFixedUpdate() override { ++steps; }

    Routine Inner(bool fail) {
        co_await WaitReal(0.5f);
        if (fail) throw Error("tripped");
        story += "inner ";
    }
    Routine Outer(bool fail) {
        story += "begin ";
        co_await Inner(fail);
        co_await Wait(1);
        story += "end ";
    }
    // The shared pointer is taken by value, so it lives in the coroutine frame and its count shows
    // whether that frame was freed.
    Routine Vanish(std::shared_ptr<int> /*held*/) {
        GetNode().DestroyNow();
        co_await NextFrame();
        ADD_FAILURE() << "outlived its owner";
    }
};

struct Timing : EngineTest {
    Stepper& mOwner = Node::Create("owner").Add<Stepper>();
};

TEST_F(Timing, PhysicsStepsFollowGameTimeAtAnyFrameRate) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        mFrameRate = rate;
        Time::SetScale(0.5f);
        // Four real seconds at half speed are two game seconds, which must give 100 steps at each
        // frame rate; the paused second adds none.
        RunFor(4);
        Time::SetScale(0);
        RunFor(1);
        EXPECT_EQ(std::exchange(mOwner.steps, 0), 100) << rate;
    }
}

TEST_F(Timing, DelayedCallsKeepTheirClockAndOrderAndCanBeCancelled) {
    std::string& story = mOwner.story;
    mOwner.After(0.3f, [&] { story += "b"; });
    mOwner.After(0.29f, [&] { story += "a"; });
    mOwner.After("Never", 0.1f, [&] { story += "!"; });
    mOwner.AfterReal(0.5f, [&] { story += "r"; });
    mOwner.Cancel("Never");
    mOwner.GetNode().SetActive(false);

    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    // Seventeen frames at 60 per second reach 0.283 s, just short of both delays. The eighteenth
    // reaches 0.3 s, where "a" runs first because it was due earlier, although it was added later.
    Frames(17);
    EXPECT_EQ(story, "r");
    Frames();
    EXPECT_EQ(story, "rab");
}

TEST_F(Timing, RepeatingCallsDoNotDriftAndDieWithTheirOwner) {
    int ticks = 0;
    // 0.11 s is 6.6 frames. Counting each interval from the frame that ran the last call would
    // take 7 frames and give 94 ticks, not 100.
    mOwner.Every("Tick", 0.11f, 0.11f, [&] { ++ticks; });
    RunFor(11);
    mOwner.GetNode().Destroy();
    RunFor(1);
    EXPECT_EQ(ticks, 100);
}

TEST_F(Timing, RoutinesNestAndAnErrorEndsOnlyItsOwnChain) {
    mOwner.Start(mOwner.Outer(true));
    mOwner.Start(mOwner.Outer(false));
    EXPECT_EQ(mOwner.story, "begin begin ");
    RunFor(1.45f);
    EXPECT_EQ(mOwner.story, "begin begin inner ");
    RunFor(0.05f);
    EXPECT_EQ(mOwner.story, "begin begin inner end ");
    EXPECT_EQ(TakeErrors(), "routine: tripped");
}

TEST_F(Timing, ARoutineThatDestroysItsOwnerStopsAndIsFreed) {
    const auto held = std::make_shared<int>();
    mOwner.Start(mOwner.Vanish(held));
    Frames(2);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Timing, ASetWallClockAdvancesWithRealTimeAndCountsFromYearOne) {
    WallClock::Set(*ParseDateTime("2024-02-28T23:59:59"));
    EXPECT_EQ((WallClock::Now() - WallClock::kYearOne).count(), 638'447'615'990'000'000);
    Time::SetScale(0);
    // The half second is dropped in the text, and 2024 has the leap day that 2023 lacks.
    RunFor(1.5f);
    EXPECT_EQ(ToString(WallClock::Now()), "2024-02-29T00:00:00");
    EXPECT_FALSE(ParseDateTime("2023-02-29T00:00:00"));
}

}  // namespace
}  // namespace engine
