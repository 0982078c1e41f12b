/*
 * Starts tweens on two nodes, runs frames and compares positions, scales and the notes left by
 * completion callbacks. The cases cover easing, delays, pauses, killing, loops, rotation, shaking
 * and sequences. Completions append to one shared list, so its contents prove both which callbacks
 * ran and in which order. Expected values mostly come from stopping part of the way through a
 * tween, where a wrong start, ease or clock would show.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tweens : public EngineTest {
protected:
    float X() const { return mNode.LocalPosition().x; }
    // The text is captured by value, so the callback can outlive the call that made it; the
    // fixture must outlive the callback.
    auto Note(std::string text) {
        return [this, text] { mNotes.push_back(text); };
    }

    Node& mNode = Node::Create("Moved");
    // A second node serves as listener and as target, so that killing the tweens of one node can
    // be seen to spare those of the other.
    Node& mOwner = Node::Create("Owner");
    std::vector<std::string> mNotes;
};

TEST(Eases, FollowTheirCurves) {
    // The back eases leave the range 0 to 1 and mirror each other: OutBack is 1.1 at 0.58, InBack
    // is 1 - 1.1 = -0.1 at 0.42. The bounce touches 1 at 1/2.75 and then dips less each time, to
    // 0.75, 0.9375 and 0.984.
    for (auto [ease, t, expected] : {std::tuple{Ease::Linear, 0.3f, 0.3f},
                                     {Ease::OutQuad, 0.5f, 0.75f},
                                     {Ease::InSine, 2 / 3.f, 0.5f},
                                     {Ease::InOutSine, 1 / 3.f, 0.25f},
                                     {Ease::InOutCubic, 0.75f, 0.9375f},
                                     {Ease::OutBack, 0.58f, 1.1f},
                                     {Ease::InBack, 0.42f, -0.1f},
                                     {Ease::OutElastic, 0.15f, 1.354f},
                                     {Ease::OutBounce, 1 / 2.75f, 1.f},
                                     {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
                                     {Ease::OutBounce, 2.25f / 2.75f, 0.9375f},
                                     {Ease::OutBounce, 2.625f / 2.75f, 0.984f}})
        EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << EnumNames(ease)[static_cast<int>(ease)] << " at " << t;
}

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndCompleteOnTime) {
    tween::LocalMoveX(mNode, 8, 1).Delay(0.5f).OnComplete(mOwner, Note("done"));
    RunFor(0.25f);
    // Moved during the delay, so the tween must start from 4 rather than 0. Half way through it
    // stands at 4 + 4 * 0.75 = 7, and y keeps the 7 set here because only x is animated.
    mNode.SetLocalPosition({4, 7, 0});
    RunFor(0.75f);
    EXPECT_THAT(mNode.LocalPosition(), IsNear(Vec3(7, 7, 0), 1e-3f));
    // The end lies at 1.5 s, 30 frames on. After 29 the callback must still be waiting.
    Frames(29);
    EXPECT_TRUE(mNotes.empty());
    Frames();
    EXPECT_EQ(X(), 8);
    RunFor(1);
    EXPECT_THAT(mNotes, ElementsAre("done"));
}

TEST_F(Tweens, OnlyRealTimeOnesRunInAPauseAndEmptyOnesStillComplete) {
    Time::SetScale(0);
    tween::LocalMoveX(mNode, 1, 0.1f);
    tween::Scale(mNode, 1, 0.1f).RealTime().OnComplete(mOwner, Note("no distance"));
    tween::LocalMoveY(mNode, 2, 0).OnComplete(mOwner, Note("no length"));
    // Even a tween without length completes in a later frame, not inside the call that creates it.
    EXPECT_TRUE(mNotes.empty());
    RunFor(0.2f);
    // x stays 0 because its tween follows the paused game clock. The y tween has no length, so it
    // finishes regardless of that clock.
    EXPECT_EQ(mNode.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_THAT(mNotes, ElementsAre("no length", "no distance"));
}

TEST_F(Tweens, KillsSkipTheCompletionAndSpareOtherTweens) {
    tween::LocalMoveX(mNode, 1, 1).Linear().Id("slide").OnComplete(mOwner, Note("slide"));
    tween::LocalMoveY(mNode, 1, 1).Linear().OnComplete(mOwner, Note("lift"));
    tween::Scale(mOwner, 2, 5).Delay(3).OnComplete(mOwner, Note("grow"));
    RunFor(0.25f);
    tween::Kill("slide");
    RunFor(0.25f);
    // By now "slide" has stopped at 0.25 and the lift has reached 0.5. The growth tween belongs to
    // the other node and is left alone.
    tween::Kill(mNode);
    RunFor(1);
    EXPECT_THAT(mNode.LocalPosition(), IsNear(Vec3(0.25f, 0.5f, 0), 1e-4f));

    // Only 1.5 s have passed of a 3 s delay, yet completing jumps to the final scale and, unlike a
    // kill, runs the callback.
    tween::Complete(mOwner);
    EXPECT_EQ(mOwner.LocalScale(), Vec3(2));
    EXPECT_THAT(mNotes, ElementsAre("grow"));
}

TEST_F(Tweens, DieWithTheirTargetButRunWhileItIsInactive) {
    Node& doomed = Node::Create("Doomed");
    tween::Scale(doomed, 2, 0.2f).OnComplete(mOwner, Note("target gone"));
    tween::LocalMoveX(mNode, 1, 0.2f).OnComplete(doomed, Note("listener gone"));
    // The call destroys the sequence's own target while the sequence is running, so the appended
    // move must not happen and y stays 0.
    tween::Sequence(doomed).Call([&] { doomed.DestroyNow(); }).Append(tween::LocalMoveY(mNode, 5, 0));
    mNode.SetActive(false);
    RunFor(0.5f);
    // x still arrives at 1: neither the inactive target nor the lost listener stops the move, only
    // the callback is dropped.
    EXPECT_EQ(mNode.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_TRUE(mNotes.empty());
}

TEST_F(Tweens, AnErrorEndsOnlyThatTween) {
    tween::Value(mOwner, 0, 1, 1, [](int) { throw Error("bad setter"); });
    tween::LocalMoveX(mNode, 1, 0.1f);
    Frames();
    EXPECT_THAT(TakeErrors(), HasSubstr("bad setter"));
    RunFor(0.2f);
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweens, LoopInThreeWays) {
    // A quarter into the second run, Restart begins again from 0, Yoyo returns from 1 to 0.75, and
    // Incremental adds to the first run to give 1.25.
    for (auto [loop, inSecondRun, atEnd] :
         {std::tuple{Loop::Restart, 0.25f, 1.f}, {Loop::Yoyo, 0.75f, 0.f}, {Loop::Incremental, 1.25f, 2.f}}) {
        mNode.SetLocalPosition(kZero);
        tween::LocalMoveX(mNode, 1, 1).Linear().Loops(2, loop);
        RunFor(1.25f);
        EXPECT_NEAR(X(), inSecondRun, 1e-4);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(Tweens, CountersReachLargeTotalsExactly) {
    int shown = 0;
    // Neighbouring floats are 128 apart at this size, so interpolating in float could not show the
    // middle value, 2'000'000'006.
    tween::Value(mOwner, 2'000'000'001, 2'000'000'011, 1, [&](int value) { shown = value; }).Linear();
    RunFor(0.5f);
    EXPECT_EQ(shown, 2'000'000'006);
    RunFor(0.5f);
    EXPECT_EQ(shown, 2'000'000'011);
}

TEST_F(Tweens, RotateTheShortWayButSpinTheWholeWayEveryTime) {
    // From 0 to 340 the short way is 20 degrees backwards, so half way reads 350.
    tween::LocalRotate(mNode, Vec3(0, 0, 340), 1).Linear();
    RunFor(0.5f);
    EXPECT_NEAR(mNode.LocalEuler().z, 350, 0.01);
    // A start just below zero must not turn the full spin into a tiny one: a quarter of the time
    // still gives 90.
    for (float start : {0.f, -0.001f}) {
        mOwner.SetLocalEuler({0, 0, start});
        tween::LocalSpin(mOwner, {0, 0, 360}, 1).Linear();
        RunFor(0.25f);
        EXPECT_NEAR(mOwner.LocalEuler().z, 90, 0.01);
        // Lets the spin finish before the next one starts on the same node.
        RunFor(1);
    }
}

TEST_F(Tweens, PunchesAndShakesSwingBothWaysAndComeToRest) {
    mNode.SetLocalPosition({1, 2, 3});
    // A copy of the shared generator. If the shake drew from the shared one, the two would give
    // different numbers at the end.
    RandomSource untouched = Random::Source();
    Bounds scales, places;
    tween::PunchScale(mNode, Vec3(0.15f), 1).OnUpdate(mOwner, [&] { scales.Add(mNode.LocalScale()); });
    tween::ShakePosition(mNode, 0.6f, 0.5f, 32).OnUpdate(mOwner, [&] { places.Add(mNode.LocalPosition()); });
    RunFor(1);
    EXPECT_NEAR(scales.max.x, 1.135, 0.016);
    EXPECT_NEAR(scales.min.x, 0.88, 0.016);
    EXPECT_GT(Length(places.Size()), 0.5f);
    // A strength of 0.6 to either side allows a total span of 1.2.
    EXPECT_LE(places.Size().y, 1.2f);
    EXPECT_EQ(mNode.LocalScale(), kOne);
    EXPECT_EQ(mNode.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(Tweens, SequencesKeepTheirOrderEvenWithinOneLongFrame) {
    // At 4 frames per second one frame lasts 0.25 s, longer than the whole 0.2 s sequence, so each
    // step has to run in order within that frame.
    for (float frameRate : {60.f, 4.f}) {
        mFrameRate = frameRate;
        mNode.SetLocalPosition(kZero);
        mNotes.clear();
        const auto noteX = [&] { mNotes.push_back(fmt::format("{}", X())); };
        tween::Sequence(mOwner)
            .Call(noteX)
            .Append(tween::LocalMoveX(mNode, 4, 0.05f))
            .Join(tween::LocalMoveY(mNode, 1, 0.1f).OnComplete(mOwner, Note("joined")))
            .Call(noteX)
            .Wait(0.05f)
            .Append(tween::LocalMoveBy(mNode, {1, 0, 0}, 0.05f))
            .OnComplete(mOwner, noteX);
        // The moves inside the sequence target this node but belong to the sequence, so this must
        // not stop them.
        tween::Kill(mNode);
        RunFor(0.25f);
        // The second call waits for the longer of the joined moves, hence "joined" before "4". The
        // last move reads its start when its turn comes: 4 + 1 = 5.
        EXPECT_THAT(mNotes, ElementsAre("0", "joined", "4", "5")) << frameRate;
    }
}

TEST_F(Tweens, SequencesLoopAndCanBeKilledFromWithin) {
    tween::Sequence(mOwner).Append(tween::LocalMoveX(mNode, 1, 1).Linear()).Wait(1).Loops(kForever, Loop::Yoyo);
    // One run is a 1 s move and a 1 s wait, and the way back plays the wait first. So x is still 1
    // at 2.25 s and 3 s, then 0.25 at 3.75 s, and 0.5 on the way up again at 4.5 s.
    for (float expected : {0.75f, 1.f, 1.f, 1.f, 0.25f, 0.5f}) {
        RunFor(0.75f);
        EXPECT_NEAR(X(), expected, 1e-4);
    }

    tween::Sequence(mOwner).Call(Note("a")).Wait(0.1f).Call(Note("b")).Loops(2);
    // The kill comes from a step of the same sequence, and the step after it must not run.
    tween::Sequence(mOwner).Call([] { tween::Kill("self"); }).Call(Note("never")).Id("self");
    RunFor(1);
    EXPECT_THAT(mNotes, ElementsAre("a", "b", "a", "b"));
}

}  // namespace
}  // namespace engine
