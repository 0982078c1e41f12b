/*
 * Fires weapon skills from a pinned car and checks which cars they hurt, for how long, and how the
 * weapon's parts move. A test arms the player's car at the origin, places targets by offset and
 * calls Fire; from there the calls that run frames form one timeline, so their lengths are chosen
 * to add up against the helper's Duration. Damage is read from Record, and motion from the nodes
 * under WeaponObj.
 */
#include "core/sound/sample_sound_2d.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/weapons/weapon_test.h"

namespace vehicles {
namespace {

using Skills = WeaponTest;
using testing::IsEmpty;
using testing::Not;

TEST_F(Skills, TurretsWaitForAMarkKeepItWhenItIsLostAndStopOnTime) {
    for (const std::string_view weapon : {"Cannon", "RocketPod", "Hen", "Dragon"}) {
        SCOPED_TRACE(weapon);
        NewRoad();
        CarHost& host = AddArmedHost(weapon);
        WeaponHelper& helper = *host.TopWeaponHelper;
        // There is no AI car yet when Fire turns the hint on, so the weapon opens without a mark.
        // With the target added first, the second of silence below would fail.
        Fire(host);
        CarAI& ai = AddTarget({0, 0, 15});
        EXPECT_THAT(Record(ai, 1), IsEmpty());
        helper.SetHintTargets(true);
        Frames();
        helper.SetHintTargets(false);
        // The second above and this window make up Duration, and the single frame between them
        // carries the clock just past it, so Open must be false right after.
        EXPECT_THAT(Record(ai, helper.Duration - 1), Not(IsEmpty()));
        EXPECT_FALSE(helper.Open);
        if (weapon == "Hen") RunFor(0.35f);  // an egg in the air still lands
        EXPECT_THAT(Record(ai, 2), IsEmpty());
    }
}

TEST_F(Skills, TheCannonHoldsStillForACarAlongsideAimsAtOneAheadAndSwingsBack) {
    CarHost& host = AddArmedHost("Cannon");
    const Node& muzzle = *host.TopWeaponHelper->WeaponObj->Find("FirePos");
    CarAI& ai = AddTarget({6, 0, 0.2f});
    Fire(host);
    EXPECT_THAT(Record(ai, 1), Not(IsEmpty()));
    EXPECT_THAT(muzzle.Forward(), IsNear(kForward, 0.001f));
    ai.Place({-6, 0, 6});
    RunFor(1);
    // The host stands at the origin, so a target's position is also the direction to it: (-6, 0,
    // 6) gives about (-0.71, 0, 0.71).
    EXPECT_THAT(muzzle.Forward(), IsNear(Normalized(ai.Position()), 0.01f));
    // Two seconds have been spent by now, so Duration - 2 runs to the end of the skill, and 0.35 s
    // more leaves time to swing back.
    RunFor(host.TopWeaponHelper->Duration - 2 + 0.35f);
    EXPECT_THAT(muzzle.Forward(), IsNear(kForward, 0.001f));
}

TEST_F(Skills, TurretsStopInMidSwingWhileTheGameIsPaused) {
    for (const std::string_view weapon : {"Cannon", "RocketPod"}) {
        SCOPED_TRACE(weapon);
        NewRoad();
        CarHost& host = AddArmedHost(weapon);
        const Node& muzzle = *host.TopWeaponHelper->WeaponObj->Find("Dummy003");  // the pitch axis, on the yaw axis
        AddTarget({-6, 0, 6});
        Fire(host);
        RunFor(0.1f);
        Time::SetScale(0);
        const Vec3 aim = muzzle.Forward();
        Frames(10);
        EXPECT_THAT(muzzle.Forward(), IsNear(aim, 1e-4f));
        Time::SetScale(1);
        RunFor(0.5f);
        EXPECT_GT(Angle(muzzle.Forward(), aim), 1) << "it swings on after the pause";
    }
}

TEST_F(Skills, TheFlameStaysOnItsCarUntilThatDiesAndItsRoarEndsWithIt) {
    CarHost& host = AddArmedHost("Dragon");
    CarAI& marked = AddTarget({-4, 0, 100});
    CarAI& burning = AddTarget({4, 0, 12});
    Fire(host);
    Frames();
    marked.Place({-4, 0, 12});
    host.TopWeaponHelper->SetHintTargets(true);
    // Without this the silence below would prove nothing: the newcomer has to be the car that the
    // world now offers as the nearest.
    ASSERT_EQ(mWorld->GetNearestCarAI(), &marked);
    EXPECT_THAT(Record(marked, 0.5f), IsEmpty());
    burning.BeAttacked(kSturdy, nullptr);
    EXPECT_THAT(Record(marked, 0.5f), Not(IsEmpty()));

    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("flame_loop"));
    host.GetNode().DestroyNow();
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("flame_loop"));
}

TEST_F(Skills, TheBomberDropsElevenBombsThatStillHurtOnceItsAirplaneIsGone) {
    CarHost& host = AddArmedHost("Radar");
    int drops = 0;
    SampleSound2D::OnPlayed->Add(host, [&](std::string_view key) { drops += key == "bomb_drop"; });
    CarAI& underTheLast = AddTarget({0, 0, 153});
    Fire(host);
    ASSERT_TRUE(RunUntil([&] { return !host.TopWeaponHelper->Open; }));
    EXPECT_EQ(drops, 10);
    RunFor(0.5f);
    EXPECT_EQ(drops, 11);
    EXPECT_FALSE(IsHurt(underTheLast));

    const Ref<Node> airplane = mWorld->GetNode().FindChild("PartC_2_b");
    ASSERT_TRUE(airplane);
    // The last bomb is still in the air here. The second attack removes the first airplane, which
    // empties the Ref, and the one hit recorded next shows that the bomb outlives it.
    Fire(host);
    EXPECT_FALSE(airplane);
    EXPECT_THAT(Record(underTheLast, 1), testing::SizeIs(1));
}

TEST_F(Skills, TheBomberClosesWhenItsFlightEndsEarly) {
    CarHost& host = AddArmedHost("Radar");
    host.TopWeaponHelper->Duration = 0.5f;
    Fire(host);
    RunFor(1.1f);
    EXPECT_FALSE(host.TopWeaponHelper->Open);
}

TEST_F(Skills, TheHammerHitsAllInReachThrowsItsHeadAndGrowsBack) {
    CarHost& host = AddArmedHost("Hammer");
    WeaponHelper& hammer = *host.TopWeaponHelper;
    const Node& head = *hammer.WeaponObj->Find("PartC_7_1");
    const Vec3 rest = head.Position();
    const auto melt = [&] { return head.Get<MeshRenderer>()->material.GetFloat(kMeltComplete); };
    // Reach is tested by distance from the origin: 13 and about 14.9 are hit, 24 is not.
    const Car &left = AddTarget({-5, 0, 12}), &right = AddTarget({5, 0, 14}), &beyond = AddTarget({0, 0, 24});
    hammer.SetHintTargets(true);
    EXPECT_TRUE(head.Find("PartC_7_1_idle")->IsActive());
    Fire(host);
    EXPECT_FALSE(head.Find("PartC_7_1_idle")->IsActive());

    ASSERT_TRUE(RunUntil([&] { return IsHurt(left); }));
    EXPECT_LT(head.Position().y, 1.5f) << "the blow is seen as it is dealt";
    ASSERT_TRUE(RunUntil([&] { return !hammer.Open; }));
    EXPECT_EQ(left.HP, right.HP);
    EXPECT_FALSE(IsHurt(beyond));
    EXPECT_EQ(melt(), 1);
    EXPECT_TRUE(mWorld->GetNode().FindChild("PartC_7_1")->Get<RigidBody>());
    RunFor(5.1f);
    EXPECT_EQ(melt(), 0);
    EXPECT_THAT(head.Position(), IsNear(rest, 0.01f));
}

}  // namespace
}  // namespace vehicles
